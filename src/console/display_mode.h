#pragma once

#include <optional>
#include <string>

namespace tintwell {

// "C" colour, "M" monochrome; decided once at start.
enum class DisplayMode { colour, monochrome };

// What the environment says about the terminal, gathered by the platform.
struct TerminalFacts {
  std::optional<std::string> noColor;  // NO_COLOR, when set
  std::optional<int> terminfoColours;  // the "colors" capability of TERM, when known
};

// Only a positive monochrome answer gives monochrome: NO_COLOR set and not empty,
// or a terminal known to have fewer than 8 colours.
DisplayMode detectDisplayMode(const TerminalFacts& facts);

inline const char* modeLetter(DisplayMode mode) {
  return mode == DisplayMode::colour ? "C" : "M";
}

}  // namespace tintwell
