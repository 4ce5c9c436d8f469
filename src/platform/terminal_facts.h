#pragma once

#include "console/display_mode.h"

namespace tintwell {

// NO_COLOR and the colour count of TERM's terminfo entry.
TerminalFacts readTerminalFacts();

}  // namespace tintwell
