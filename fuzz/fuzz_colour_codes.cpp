// SPDX-License-Identifier: MIT
// Any bytes as a bulletin with colour codes, written in the board form line by line
// (the reader's rules, then the translator) and copied whole by the copy loop with
// every scan this build has and this machine runs: the files, and the failure where
// there is one, are the same. The first input byte picks the codes (bit 0: pipe or
// pcboard), the prefix (bit 1: one that resets the attributes first, or one with a
// background that does not), --utf8 (bit 2), --wrap (bit 3), how many bytes each
// platform read delivers (bits 4 and 5: whole reads, 1, 3 or 7) and whether a lone
// LF ends a line (bit 6).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "convert/board_lines.h"
#include "convert/line_copy.h"
#include "copy_files.h"
#include "core/run_error.h"

namespace {

using tintwell::BoardForm;
using tintwell::BoardLines;
using tintwell::LoneLineFeed;

void check(bool condition) {
  if (!condition) std::abort();
}

struct Written {
  std::string output;
  std::optional<tintwell::ErrorCode> failure;
};

// The bulletin in the form, line by line or (with a scan) by the copy loop.
Written write(const std::string& content, std::size_t chunk, LoneLineFeed loneLineFeed,
              const BoardForm& form, const std::string& prefix,
              std::optional<tintwell::BlockScan> scan) {
  tintwell::fuzzing::CopyFiles copy(content, chunk, loneLineFeed);
  BoardLines board(form, prefix);
  Written written;
  try {
    if (scan) {
      tintwell::copyLines(copy.reader, copy.writer, prefix, &board, *scan);
    } else {
      std::string spill;
      while (!copy.reader.atEnd()) board.write(copy.writer, prefix, copy.reader.readLine(spill));
    }
  } catch (const tintwell::RunError& error) {
    written.failure = error.code();
  }
  written.output = copy.output();
  return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = bytes[0];
  BoardForm form;
  form.codes = choice & 1 ? tintwell::ColourCodes::pcboard : tintwell::ColourCodes::pipe;
  form.utf8 = (choice & 4) != 0;
  form.wrapColumns = choice & 8 ? 20 : 0;
  const std::string prefix = choice & 2 ? "\x1b[44;33m" : "\x1b[0;31m";
  constexpr std::size_t chunks[] = {tintwell::fileBufferSize, 1, 3, 7};
  const std::size_t chunk = chunks[(choice >> 4) & 3];
  const LoneLineFeed loneLineFeed = choice & 0x40 ? LoneLineFeed::endsLine : LoneLineFeed::ordinary;
  const std::string content(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  const Written expected = write(content, chunk, loneLineFeed, form, prefix, std::nullopt);
  for (tintwell::BlockScan scan : tintwell::allBlockScans) {
    if (!tintwell::blockScanRuns(scan)) continue;
    const Written copied = write(content, chunk, loneLineFeed, form, prefix, scan);
    check(copied.failure == expected.failure);
    check(copied.output == expected.output);
  }
  return 0;
}
