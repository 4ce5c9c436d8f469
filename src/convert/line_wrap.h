// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/run_settings.h"

namespace tintwell {

// A line as the pieces it is written as, each one output line.
class WrappedLine {
 public:
  std::size_t pieceCount() const { return pieces_.size(); }
  std::string_view piece(std::size_t index) const {
    const auto [begin, end] = pieces_[index];
    return std::string_view(text_).substr(begin, end - begin);
  }

  // Breaks `line` into pieces of at most `columns` columns: after the last space that
  // keeps a piece within them (that space is dropped), or at `columns` exactly when
  // the piece has no such space. A byte is a column; a TAB moves to the next multiple
  // of 8 and becomes spaces (a TAB that reaches the end of a piece ends it); an
  // escape sequence (ESC "[", parameters, a final byte) takes no column and is never
  // split. An empty line is one empty piece. The capacity is kept from line to line.
  void wrap(std::string_view line, int columns);

 private:
  void addColumn(char byte, bool isSpace);
  void endPiece(std::size_t end, std::size_t nextStart);

  int columns_ = defaultWrap;
  std::string text_;
  std::vector<std::pair<std::size_t, std::size_t>> pieces_;
  std::size_t start_ = 0;                      // of the piece being filled
  int column_ = 0;                             // columns in it so far
  std::size_t lastSpace_ = std::string::npos;  // in it, where it can break
  int columnsAfterSpace_ = 0;
};

// The length of the escape sequence at the start of `text`: ESC "[", parameter and
// intermediate bytes, a final byte. 0 when `text` does not start with a whole one.
std::size_t escapeSequenceLength(std::string_view text);

}  // namespace tintwell
