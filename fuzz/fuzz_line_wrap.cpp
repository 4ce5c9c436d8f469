// SPDX-License-Identifier: MIT
// Any bytes wrapped at a width the first input byte picks (1-255; a board form takes
// 20 at least): as one line, the span walk must give the pieces the byte-by-byte
// rules give, with every scan's marks; as a file, the copy loop in the wrap (and in
// the wrap of --utf8, when the width is odd), with a scan the width picks, must write
// what writing every line in the form writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "convert/board_lines.h"
#include "convert/line_copy.h"
#include "convert/line_reader.h"
#include "convert/line_wrap.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"
#include "support/memory_file_system.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

std::string copyInForm(const std::string& source, const tintwell::BoardForm& form, bool lineByLine,
                       tintwell::BlockScan scan) {
  tintwell::testing::MemoryFileSystem files("/fuzz");
  files.addFile("/fuzz/in.txt", source);
  tintwell::OpenFileTable table(files);
  tintwell::LineReader reader(table);
  tintwell::LineWriter writer(table);
  reader.open("in.txt");
  writer.open("out.txt");
  tintwell::BoardLines board(form);
  const std::string prefix = "\x1b[0;31m";
  try {
    if (lineByLine) {
      while (!reader.atEnd()) board.write(writer, prefix, reader.readLine());
    } else {
      tintwell::copyLines(reader, writer, prefix, &board, scan);
    }
    writer.close();
  } catch (const tintwell::RunError& failure) {
    return "failed with " + std::to_string(static_cast<int>(failure.code()));
  }
  reader.close();
  return files.content("/fuzz/out.txt").value_or("") + " in " +
         std::to_string(board.tally().lines) + " lines of " + std::to_string(board.tally().bytes) +
         " bytes";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int columns = data[0] == 0 ? 1 : data[0];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  tintwell::WrappedLine slow;
  slow.wrapByteByByte(text, columns);
  // Every scan's marks, from a copy of the line's last bytes and in place, with bytes
  // the wrap looks for after the line.
  std::string padded(text);
  padded.append(64, '\t');
  for (tintwell::BlockScan scan : tintwell::allBlockScans) {
    if (!tintwell::blockScanRuns(scan)) continue;
    tintwell::WrappedLine fast(scan);
    for (bool inPlace : {false, true}) {
      if (inPlace)
        fast.wrap(std::string_view(padded).substr(0, text.size()), columns, true);
      else
        fast.wrap(text, columns);
      check(fast.pieceCount() == slow.pieceCount());
      for (std::size_t i = 0; i < fast.pieceCount(); ++i) check(fast.piece(i) == slow.piece(i));
    }
  }

  tintwell::BoardForm form;
  form.wrapColumns = columns < 20 ? 20 : columns;
  form.utf8 = columns % 2 == 1;
  const std::string source(text);
  tintwell::BlockScan scan = tintwell::allBlockScans[data[0] % tintwell::allBlockScans.size()];
  if (!tintwell::blockScanRuns(scan)) scan = tintwell::fastestBlockScan();
  check(copyInForm(source, form, false, scan) == copyInForm(source, form, true, scan));
  return 0;
}
