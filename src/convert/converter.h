// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "config/configuration.h"
#include "convert/board_lines.h"
#include "convert/line_reader.h"

namespace tintwell {

// The erase-display sequence that ends the header line.
inline constexpr std::string_view clearDisplay = "\x1b[2J";

class OpenFileTable;

// Converts an entry that checkBulletin (entry_check.h) found ready into its ANSI colour file: a
// header line that clears the screen, then every source line, each behind the
// entry's colour sequence. Bulletin lines end as `loneLineFeed` says. A failure of
// the files raises, naming the file it happened on; one of the colours names none.
// With a board form, the lines are written in that form, and the output ends with
// the SAUCE record when the form asks for one; the tally of what was written comes
// back (an empty one without a form).
// With --utf8 in the form, a source that is not UTF-8 on its first block (the
// whole source, when it is smaller) is taken as code page 437 and copied byte for
// byte; without it, one that is UTF-8 with characters outside ASCII is noted. The
// tally says which.
BoardTally writeBulletin(const BulletinEntry& entry, OpenFileTable& files,
                         LoneLineFeed loneLineFeed = LoneLineFeed::ordinary,
                         const BoardForm* form = nullptr);

// What writeBulletin's tally would hold of the source `reader` has open, whose
// lines are read to the end, without writing anything.
BoardTally tallyBulletin(LineReader& reader, const BoardForm& form);

}  // namespace tintwell
