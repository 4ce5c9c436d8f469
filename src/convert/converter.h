// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "config/configuration.h"
#include "convert/line_reader.h"

namespace tintwell {

class OpenFileTable;
class TextConsole;

// Where the progress line "Creating <output>..." stands, and how much of it is
// blanked again once the file is written: always 28 columns, whatever was shown.
inline constexpr int progressRow = 13;
inline constexpr int progressColumn = 25;
inline constexpr std::string_view progressErasure = "                            ";

// What became of an entry: converted, or left alone before anything was written
// because its foreground or its background cannot colour a line or its source is
// missing or empty.
enum class ConversionOutcome { converted, colourRejected, backgroundRejected, sourceMissing };

// Converts the entry into its ANSI colour file: a header line that clears the
// screen, then every source line, each behind the entry's colour sequence. The
// progress line is shown on the console meanwhile. Failures of the files raise.
// Bulletin lines end as `loneLineFeed` says. A failure names the file it happened on.
[[nodiscard]] ConversionOutcome convertBulletin(BulletinEntry& entry, OpenFileTable& files,
                                                TextConsole& console,
                                                LoneLineFeed loneLineFeed = LoneLineFeed::ordinary);

}  // namespace tintwell
