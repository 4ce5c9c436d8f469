// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "config/configuration.h"
#include "convert/line_reader.h"

namespace tintwell {

class OpenFileTable;
class TextConsole;
struct BoardForm;
struct BoardTally;

// Where the progress line "Creating <output>..." stands, and how much of it is
// blanked again once the file is written: always 28 columns, whatever was shown.
inline constexpr int progressRow = 13;
inline constexpr int progressColumn = 25;
inline constexpr std::string_view progressErasure = "                            ";

// What became of an entry: converted, or left alone before anything was written
// because its foreground cannot colour a line or its source is missing or empty.
enum class ConversionOutcome { converted, colourRejected, sourceMissing };

// Converts the entry into its ANSI colour file: a header line that clears the
// screen, then every source line, each behind the entry's colour sequence. The
// progress line is shown on the console meanwhile. Failures of the files raise.
// Bulletin lines end as `loneLineFeed` says. A failure names the file it happened on.
// With a board form (and its tally to fill), the lines are written in that form and
// the output ends with the SAUCE record when the form asks for one.
[[nodiscard]] ConversionOutcome convertBulletin(BulletinEntry& entry, OpenFileTable& files,
                                                TextConsole& console,
                                                LoneLineFeed loneLineFeed = LoneLineFeed::ordinary,
                                                const BoardForm* form = nullptr,
                                                BoardTally* tally = nullptr);

}  // namespace tintwell
