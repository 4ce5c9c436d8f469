// SPDX-License-Identifier: MIT
#include "console/display_mode.h"

namespace tintwell {
namespace {

// Colour is the default: only non-empty NO_COLOR text or a reported count from 0 to 7 turns it
// off, so a negative count changes nothing.
constexpr int fewestColoursForColour = 8;

}  // namespace

DisplayMode detectDisplayMode(const TerminalFacts& facts) {
  if (facts.noColor && !facts.noColor->empty()) return DisplayMode::monochrome;
  if (facts.terminfoColours && *facts.terminfoColours >= 0 &&
      *facts.terminfoColours < fewestColoursForColour)
    return DisplayMode::monochrome;
  return DisplayMode::colour;
}

}  // namespace tintwell
