// SPDX-License-Identifier: MIT
#include "convert/line_wrap.h"

namespace tintwell {
namespace {

constexpr char escape = '\x1b';
constexpr int tabStop = 8;

}  // namespace

std::size_t escapeSequenceLength(std::string_view text) {
  if (text.size() < 3 || text[0] != escape || text[1] != '[') return 0;
  std::size_t at = 2;
  while (at < text.size() && text[at] >= 0x30 && text[at] <= 0x3F) ++at;  // parameters
  while (at < text.size() && text[at] >= 0x20 && text[at] <= 0x2F) ++at;  // intermediates
  if (at < text.size() && text[at] >= 0x40 && text[at] <= 0x7E) return at + 1;
  return 0;
}

void WrappedLine::endPiece(std::size_t end, std::size_t nextStart) {
  pieces_.emplace_back(start_, end);
  start_ = nextStart;
  lastSpace_ = std::string::npos;
}

// One byte of one column. A piece that is full already ends first: at this byte when
// it is a space (which is dropped), else at the piece's last space, else here.
void WrappedLine::addColumn(char byte, bool isSpace) {
  if (column_ == columns_) {
    if (isSpace) {
      endPiece(text_.size(), text_.size());
      column_ = 0;
      return;
    }
    if (lastSpace_ != std::string::npos) {
      column_ = columnsAfterSpace_;
      endPiece(lastSpace_, lastSpace_ + 1);
    } else {
      endPiece(text_.size(), text_.size());
      column_ = 0;
    }
  }
  // A space in the first column would leave an empty piece behind it.
  if (isSpace && column_ > 0) {
    lastSpace_ = text_.size();
    columnsAfterSpace_ = 0;
  } else {
    ++columnsAfterSpace_;
  }
  text_ += byte;
  ++column_;
}

void WrappedLine::wrap(std::string_view line, int columns) {
  columns_ = columns;
  text_.clear();
  pieces_.clear();
  start_ = 0;
  column_ = 0;
  lastSpace_ = std::string::npos;
  columnsAfterSpace_ = 0;
  for (std::size_t at = 0; at < line.size();) {
    if (const std::size_t length = escapeSequenceLength(line.substr(at))) {
      text_.append(line.substr(at, length));
      at += length;
      continue;
    }
    const char byte = line[at++];
    if (byte != '\t') {
      addColumn(byte, byte == ' ');
      continue;
    }
    for (int spaces = tabStop - column_ % tabStop; spaces > 0; --spaces) {
      if (column_ == columns_) {
        addColumn(' ', true);  // ends the piece
        break;
      }
      addColumn(' ', true);
    }
  }
  endPiece(text_.size(), text_.size());
}

}  // namespace tintwell
