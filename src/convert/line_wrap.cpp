// SPDX-License-Identifier: MIT
#include "convert/line_wrap.h"

#include <cstring>

#include "convert/span_bytes.h"

namespace tintwell {
namespace {

constexpr char escape = '\x1b';
constexpr char bell = '\x07';
constexpr int tabStop = 8;

bool isBlank(char byte) {
  return byte == ' ' || byte == '\t';
}

// A control string runs to BEL or ESC "\": the length up to and with it, or 0.
std::size_t controlStringLength(std::string_view text) {
  for (std::size_t at = 2; at < text.size(); ++at) {
    if (text[at] == bell) return at + 1;
    if (text[at] == escape && at + 1 < text.size() && text[at + 1] == '\\') return at + 2;
  }
  return 0;
}

// The first escape sequence at or after `from`: where it starts (the line's size when
// there is none) and its length. A lone ESC is a column like any byte.
struct Sequence {
  std::size_t at;
  std::size_t length;
};

Sequence nextSequence(std::string_view line, std::size_t from) {
  while (from < line.size()) {
    const void* found = std::memchr(line.data() + from, escape, line.size() - from);
    if (!found) break;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - line.data());
    if (const std::size_t length = escapeSequenceLength(line.substr(at))) return {at, length};
    from = at + 1;
  }
  return {line.size(), 0};
}

// The last space in [from, to) of `line`, or npos.
std::size_t lastSpaceIn(std::string_view line, std::size_t from, std::size_t to) {
  if (to <= from) return std::string_view::npos;
  const char* found = lastInSpan(line.data() + from, line.data() + to, ' ');
  return found ? static_cast<std::size_t>(found - line.data()) : std::string_view::npos;
}

}  // namespace

std::size_t escapeSequenceLength(std::string_view text) {
  if (text.size() < 2 || text[0] != escape) return 0;
  const char kind = text[1];
  if (kind == '[') {
    std::size_t at = 2;
    while (at < text.size() && text[at] >= 0x30 && text[at] <= 0x3F) ++at;  // parameters
    while (at < text.size() && text[at] >= 0x20 && text[at] <= 0x2F) ++at;  // intermediates
    if (at < text.size() && text[at] >= 0x40 && text[at] <= 0x7E) return at + 1;
    return 0;
  }
  if (kind == ']' || kind == 'P' || kind == 'X' || kind == '^' || kind == '_')
    return controlStringLength(text);
  if (kind >= 0x20 && kind <= 0x2F) {
    std::size_t at = 2;
    while (at < text.size() && text[at] >= 0x20 && text[at] <= 0x2F) ++at;
    if (at < text.size() && text[at] >= 0x30 && text[at] <= 0x7E) return at + 1;
    return 0;
  }
  return kind >= 0x30 && kind <= 0x7E ? 2 : 0;
}

namespace {

// withoutTrailingBlanks(), told whether the line may hold an ESC at all.
std::string_view dropTrailingBlanks(std::string_view line, std::string& scratch, bool mayEscape) {
  if (!mayEscape) {
    std::size_t end = line.size();
    while (end > 0 && isBlank(line[end - 1])) --end;
    return line.substr(0, end);
  }
  // The end of the last column that is no blank, and whether a sequence follows it.
  std::size_t visibleEnd = 0;
  bool sequenceAfter = false;
  for (std::size_t at = 0;;) {
    const Sequence next = nextSequence(line, at);
    std::size_t end = next.at;
    while (end > at && isBlank(line[end - 1])) --end;
    if (end > at) {
      visibleEnd = end;
      sequenceAfter = false;
    }
    if (next.at == line.size()) break;
    sequenceAfter = true;
    at = next.at + next.length;
  }
  if (!sequenceAfter) return line.substr(0, visibleEnd);
  scratch.assign(line.substr(0, visibleEnd));
  for (std::size_t at = visibleEnd;;) {
    const Sequence next = nextSequence(line, at);
    if (next.at == line.size()) break;
    scratch.append(line.substr(next.at, next.length));
    at = next.at + next.length;
  }
  return scratch;
}

}  // namespace

std::string_view withoutTrailingBlanks(std::string_view line, std::string& scratch) {
  return dropTrailingBlanks(line, scratch, std::memchr(line.data(), escape, line.size()));
}

void WrappedLine::reset(int columns) {
  columns_ = columns;
  pieces_.clear();
  start_ = 0;
  column_ = 0;
  lastSpace_ = std::string::npos;
  columnsAfterSpace_ = 0;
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

void WrappedLine::breakByteByByte(std::string_view line) {
  text_.clear();
  base_ = text_;
  inLine_ = false;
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
  base_ = text_;
}

void WrappedLine::wrapByteByByte(std::string_view line, int columns) {
  reset(columns);
  breakByteByByte(line);
  if (pieces_.size() == 1) return;
  const std::string_view kept = withoutTrailingBlanks(line, trimmed_);
  if (kept.size() == line.size()) return;
  reset(columns);
  breakByteByByte(kept);
}

// The rules of addColumn over the plain runs between escape sequences, for a line
// without a TAB: a run's bytes are its columns, so a piece's end is found by
// arithmetic and its last space by one search backwards, not byte by byte.
void WrappedLine::wrapOverSpans(std::string_view line) {
  constexpr std::size_t none = std::string_view::npos;
  const auto width = static_cast<std::size_t>(columns_);
  base_ = line;
  std::size_t start = 0;     // of the piece being filled
  std::size_t column = 0;    // its columns before `at`
  std::size_t space = none;  // its last space that can break it
  std::size_t spaceColumn = 0;
  escaped_ = false;
  for (std::size_t at = 0;;) {
    const Sequence next = nextSequence(line, at);
    escaped_ = escaped_ || next.at != line.size();
    const std::size_t stop = next.at;  // the plain run is [at, stop)
    for (;;) {
      // A space in the first column is no break point.
      const std::size_t searchFrom = column == 0 ? at + 1 : at;
      if (stop - at <= width - column) {
        if (const std::size_t found = lastSpaceIn(line, searchFrom, stop); found != none) {
          space = found;
          spaceColumn = column + (found - at);
        }
        column += stop - at;
        break;
      }
      const std::size_t over = at + (width - column);  // the first byte past the width
      if (line[over] == ' ') {
        pieces_.emplace_back(start, over);
        start = at = over + 1;
        column = 0;
        space = none;
        continue;
      }
      if (const std::size_t found = lastSpaceIn(line, searchFrom, over); found != none) {
        space = found;
        spaceColumn = column + (found - at);
      }
      if (space == none) {
        pieces_.emplace_back(start, over);
        start = at = over;
        column = 0;
        continue;
      }
      pieces_.emplace_back(start, space);
      start = space + 1;
      if (space >= at) {
        at = start;
        column = 0;
      } else {
        column -= spaceColumn + 1;
      }
      space = none;
    }
    if (stop == line.size()) break;
    at = stop + next.length;
  }
  pieces_.emplace_back(start, line.size());
}

void WrappedLine::wrap(std::string_view line, int columns) {
  if (std::memchr(line.data(), '\t', line.size())) {
    wrapByteByByte(line, columns);
    return;
  }
  reset(columns);
  base_ = line;
  inLine_ = true;
  if (line.size() <= static_cast<std::size_t>(columns)) {
    pieces_.emplace_back(0, line.size());
    return;
  }
  wrapOverSpans(line);
  if (pieces_.size() == 1) return;
  // Without a sequence (a lone ESC is a column like any other) the blanks are
  // found from the end.
  const std::string_view kept = dropTrailingBlanks(line, trimmed_, escaped_);
  if (kept.size() == line.size()) return;
  reset(columns);
  inLine_ = kept.data() == line.data();
  wrapOverSpans(kept);
}

}  // namespace tintwell
