// SPDX-License-Identifier: MIT
#pragma once

#include "core/terminal_facts.h"
#include "platform/terminal_renderer.h"

namespace tintwell {

// What TERM's terminfo entry tells, read from it once.
struct TerminalEntry {
  TerminalFacts facts;
  TerminalStrings strings;
};

// The facts, and the entry's own strings for moving the cursor, hiding and showing
// it, turning autowrap off and on and resetting the attributes; ANSI's for those
// the entry lacks, and all of them for an unset or unknown TERM. Without the cursor
// moves (2,000 strings to expand) when nothing will be drawn at a cell.
TerminalEntry readTerminalEntry(bool withCursorMoves = true);

}  // namespace tintwell
