// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "convert/block_scan.h"

namespace tintwell {

class BoardLines;
class LineReader;
class LineWriter;

// Copies every line still to be read from `reader` into `writer`, each behind
// `prefix`: the file written is byte for byte what a loop of atEnd, readLine and
// writeLine(prefix, line) writes, and it fails where that loop fails, with the
// failure of the reader or the writer. Plain lines are taken from the read block and put into the
// write block directly; every other line goes through the reader's and the writer's
// own rules. With `board`, the lines go out in its form and are counted in its
// tally: those the form leaves as they are still by the plain path, every other
// through it. `scan` picks how the read block is scanned (the tests run each one).
void copyLines(LineReader& reader, LineWriter& writer, std::string_view prefix,
               BoardLines* board = nullptr, BlockScan scan = fastestBlockScan());

}  // namespace tintwell
