// SPDX-License-Identifier: MIT
#pragma once

#include "config/configuration.h"
#include "convert/board_lines.h"
#include "convert/line_reader.h"

namespace tintwell {

class OpenFileTable;

// Whether an entry can be converted, found before anything is written: its
// foreground or its background may not colour a line, its source may be missing or
// empty, or its foreground may be too short to take its background.
enum class EntryCheck { ready, colourRejected, backgroundRejected, sourceMissing, prefixTooShort };

// Checks the entry's colours and probes its source. A failure of the probe raises,
// naming the source.
[[nodiscard]] EntryCheck checkBulletin(const BulletinEntry& entry, OpenFileTable& files);

// Meets what writeBulletin would meet for an entry that checkBulletin found ready,
// in the same order, without writing or making anything: the source opened for
// reading, the output's name, the same-file guard against the files open (the
// source, the configuration), the output writable or its folder taking a new file.
// A failure raises, naming its file as writeBulletin's would; the
// table may then still hold the source. With a form, the source is read through as
// the writing would read it, for what its tally would tell (the characters written
// as '?', a source taken as code page 437 or one that looks like UTF-8).
BoardTally rehearseBulletin(const BulletinEntry& entry, OpenFileTable& files,
                            LoneLineFeed loneLineFeed = LoneLineFeed::ordinary,
                            const BoardForm* form = nullptr);

}  // namespace tintwell
