// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tintwell {

class TextConsole;

// Where the progress line "Creating <output>..." stands, and how much of it is
// blanked again once the file is written: always 28 columns, whatever was shown.
inline constexpr int progressRow = 13;
inline constexpr int progressColumn = 25;
inline constexpr std::string_view progressErasure = "                            ";

// Shown on the terminal at once: a long bulletin takes a while to copy.
void showProgress(TextConsole& console, std::string_view outputPath);
void eraseProgress(TextConsole& console);

}  // namespace tintwell
