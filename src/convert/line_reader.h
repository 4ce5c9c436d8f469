// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "convert/open_file_table.h"

namespace tintwell {

// What an LF that does not follow a CR means. `ordinary`: a byte of the line like
// any other, and a CR right after it is data too. `endsLine`: it ends the line, as
// CR and CR LF do (CR LF stays one line end). `firstLineEnd`: the file's first line
// end decides: a lone LF before any CR makes it LF text (`endsLine`), a CR first
// keeps `ordinary`.
enum class LoneLineFeed { ordinary, endsLine, firstLineEnd };

// Reads a text file line by line: a line ends at CR, CR LF, the end of the data or
// the byte 0x1A; by default a lone LF does not end a line. A handle on an
// OpenFileTable entry: destroying it does not close the file. Every failure it
// raises names the path it was opened with.
class LineReader {
 public:
  explicit LineReader(OpenFileTable& table, LoneLineFeed loneLineFeed = LoneLineFeed::ordinary);

  void open(std::string_view path);
  // Looks at the next byte without taking it.
  bool atEnd();
  // The next line without its line end; code 62 past the end.
  std::string readLine();
  // The same without copying where it can: a line that lies whole in the read
  // buffer is seen in place, any other is gathered into `spill`, whose capacity is
  // reused from line to line. The view holds until the next call on this reader.
  std::string_view readLine(std::string& spill);
  void close();

  // What lies ahead in the read block before anything is taken: the bytes up to a
  // 0x1A (the whole file when it is smaller than a block), read now if the block is
  // still empty, whether the file may hold more after them, and whether any of them
  // is above 0x7F (told in the same pass).
  struct Ahead {
    std::string_view bytes;
    bool more = false;
    bool nonAscii = false;
  };
  Ahead ahead();
  // When the open file's content last changed, in nanoseconds since 1970, as the
  // file system tells it.
  std::int64_t modifiedNanoseconds();

  // The block of the open file (code 52 when it is not open), for a copy loop that
  // takes lines from it where they stand. It holds until the next call on this
  // reader.
  ReadBlock& block();
  // The rule in force: `firstLineEnd` until the file's first line end is met.
  LoneLineFeed loneLineFeed() const { return loneLineFeed_; }
  // The same, decided now from the block where its first line end lies there, so
  // that a copy loop takes the first line with the others.
  LoneLineFeed settledLineFeed() {
    settleLineFeed(block());
    return loneLineFeed_;
  }

 private:
  // Decides the rule from the bytes in the block, where the first line end lies there.
  void settleLineFeed(const ReadBlock& block);

  OpenFileTable& table_;
  LoneLineFeed loneLineFeed_;
  std::string path_;
  FileTicket ticket_;
};

}  // namespace tintwell
