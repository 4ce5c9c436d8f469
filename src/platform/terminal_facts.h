// SPDX-License-Identifier: MIT
#pragma once

#include "core/terminal_facts.h"

namespace tintwell {

// NO_COLOR, and the colour count and cursor addressing of TERM's terminfo entry,
// read from the entry once. A terminal that cannot place its cursor is shown no
// picture while the run goes on, as if it were no terminal.
TerminalFacts readTerminalFacts();

}  // namespace tintwell
