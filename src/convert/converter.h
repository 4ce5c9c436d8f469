#pragma once

#include <string_view>

namespace tintwell {

class Run;

// Where the progress line "Creating <output>..." stands, and how much of it is
// blanked again once the file is written: always 28 columns, whatever was shown.
inline constexpr int progressRow = 13;
inline constexpr int progressColumn = 25;
inline constexpr std::string_view progressErasure = "                            ";

// Converts the run's current entry into its ANSI colour file: a header line that
// clears the screen, then every source line, each behind the entry's colour sequence.
void convertBulletin(Run& run);

}  // namespace tintwell
