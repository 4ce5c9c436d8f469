// SPDX-License-Identifier: MIT
#pragma once

#include "core/terminal_facts.h"

namespace tintwell {

// "C" colour, "M" monochrome; decided once at start.
enum class DisplayMode { colour, monochrome };

// Only a positive monochrome answer gives monochrome: NO_COLOR set and not empty,
// or a terminal known to have fewer than 8 colours.
DisplayMode detectDisplayMode(const TerminalFacts& facts);

}  // namespace tintwell
