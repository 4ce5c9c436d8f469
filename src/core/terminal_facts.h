// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace tintwell {

// What the environment says about the terminal, gathered by the platform.
struct TerminalFacts {
  std::optional<std::string> noColor;  // NO_COLOR, when set
  std::optional<int> terminfoColours;  // the "colors" capability of TERM, when known
  // Whether TERM's entry can move the cursor to a given cell ("cup"); an unset or
  // unknown TERM tells nothing, and the terminal is taken to place it.
  bool placesCursor = true;
};

}  // namespace tintwell
