#pragma once

#include "core/terminal_facts.h"

namespace tintwell {

// NO_COLOR and the colour count of TERM's terminfo entry.
TerminalFacts readTerminalFacts();

}  // namespace tintwell
