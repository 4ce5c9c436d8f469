#pragma once

#include "core/terminal_facts.h"

namespace tintwell {

// NO_COLOR and the colour count of TERM's terminfo entry.
TerminalFacts readTerminalFacts();

// Whether TERM's terminfo entry can move the cursor to a given cell. A terminal that
// cannot is shown no picture while the run goes on, as if it were no terminal.
bool terminalPlacesCursor();

}  // namespace tintwell
