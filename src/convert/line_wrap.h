// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/block_scan.h"
#include "core/run_settings.h"

namespace tintwell {

// A line as the pieces it is written as, each one output line.
class WrappedLine {
 public:
  // `scan`: how the line's spaces, TABs and ESCs are found (the fastest this machine
  // runs unless a test asks for another).
  explicit WrappedLine(BlockScan scan = fastestBlockScan());

  std::size_t pieceCount() const { return count_; }
  std::string_view piece(std::size_t index) const {
    const auto [begin, end] = pieces_[index];
    return {base_.data() + begin, end - begin};
  }
  // Whether the pieces lie in the line that was wrapped (and so have whatever room
  // it has after it), not in a copy of it.
  bool inLine() const { return inLine_; }

  // Breaks `line` into pieces of at most `columns` columns: after the last space that
  // keeps a piece within them (that space is dropped), or at `columns` exactly when
  // the piece has no such space. A byte is a column; a TAB moves to the next multiple
  // of 8 and becomes spaces (a TAB that reaches the end of a piece ends it); an
  // escape sequence takes no column and is never split. A line that is broken loses
  // its trailing blanks first (its escape sequences stay), so they never make a
  // piece of their own; a line that fits stays as it is. An empty line is one empty
  // piece. The capacity is kept from line to line; the pieces hold until the next
  // wrap, and as long as `line` does. `padded`: `line` has 64 readable bytes after it.
  void wrap(std::string_view line, int columns, bool padded = false);
  // The same a byte at a time, whatever the line holds: what wrap() must give.
  void wrapByteByByte(std::string_view line, int columns);

 private:
  // What the marks of a line found.
  struct Marked {
    bool tab;
    bool escape;
  };
  // Marks the line's spaces, and its ESCs when it holds one but no TAB.
  Marked markLine(std::string_view line, bool padded);
  std::size_t lastMarkedSpace(std::size_t from, std::size_t to) const;
  std::pair<std::size_t, std::size_t> nextMarkedSequence(std::string_view line,
                                                         std::size_t from) const;
  void wrapPlain(std::string_view line);
  void wrapOverSpans(std::string_view line);
  void breakByteByByte(std::string_view line);
  void addPiece(std::size_t begin, std::size_t end);
  void reset(int columns);
  void addColumn(char byte, bool isSpace);
  void endPiece(std::size_t end, std::size_t nextStart);

  bool (*markSpaces_)(const char*, std::size_t, bool, std::uint64_t*);
  void (*markEscapes_)(const char*, std::size_t, bool, std::uint64_t*);
  int columns_ = defaultWrap;
  // The spaces and the ESCs of the line being wrapped, 64 bytes a word: bit i of a
  // word is byte i of its 64.
  std::vector<std::uint64_t> spaces_;
  std::vector<std::uint64_t> escapes_;
  std::string_view base_;  // what the pieces index
  bool inLine_ = true;
  bool escaped_ = false;  // the span walk met an escape sequence
  std::string text_;      // the byte-by-byte rules' copy of the line
  std::string trimmed_;   // a line whose trailing blanks had escape sequences among them
  std::vector<std::pair<std::size_t, std::size_t>> pieces_;  // the first `count_` of them
  std::size_t count_ = 0;
  std::size_t start_ = 0;                      // of the piece being filled
  int column_ = 0;                             // columns in it so far
  std::size_t lastSpace_ = std::string::npos;  // in it, where it can break
  int columnsAfterSpace_ = 0;
};

// The length of the escape sequence at the start of `text`: a control sequence
// (ESC "[", parameter and intermediate bytes, a final byte); a control string (ESC
// and "]", "P", "X", "^" or "_", up to BEL or ESC "\"); ESC, intermediate bytes and
// a final byte (such as ESC "(B"); ESC and one byte. 0 when `text` does not start
// with a whole one.
std::size_t escapeSequenceLength(std::string_view text);

// `line` without the blanks (spaces and TABs) after its last column that is no
// blank; escape sequences among them stay. A view of `line` where that is one,
// else of `scratch`.
std::string_view withoutTrailingBlanks(std::string_view line, std::string& scratch);

}  // namespace tintwell
