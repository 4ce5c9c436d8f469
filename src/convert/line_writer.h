// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "convert/open_file_table.h"

namespace tintwell {

// Writes lines, each followed by CR LF. A regular output is replaced whole: the
// lines go to a temporary file beside it, which takes its name at a close without
// fault (an output whose bytes do not change is left as it is). An output written in
// place (a device, a FIFO, a file in a folder that takes no new file) has its old
// content cut away at the first write-out or at close. A handle on an OpenFileTable
// entry: destroying it does not close the file. Every failure it raises names the
// path it was opened with.
class LineWriter {
 public:
  explicit LineWriter(OpenFileTable& table);

  void open(std::string_view path);
  void writeLine(std::string_view text);
  // The prefix and the text as one line of text (their joint length is checked).
  void writeLine(std::string_view prefix, std::string_view text);
  // Bytes that are no line, such as a record after the last line: no CR LF follows.
  void writeBytes(std::string_view bytes);
  void close();

  // The block of the open file (code 52 when it is not open), for a copy loop that
  // puts lines into it directly. It holds until the next call on this writer.
  WriteBlock& block();

 private:
  void writePieces(std::string_view first, std::string_view second);
  void writeOut();

  OpenFileTable& table_;
  std::string path_;
  FileTicket ticket_;
};

}  // namespace tintwell
