// SPDX-License-Identifier: MIT
#include "convert/line_wrap.h"

#include <bit>
#include <cstring>

#include "convert/block_scan.h"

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

// The marks of a line, 64 bytes a word: bit i of a word is byte i of its 64. With
// `padded` the line has 64 readable bytes after it and its last bytes are read in
// place; else from a copy, so nothing past the line is read.

// The spaces of a line into `spaces`, and whether it holds a TAB or an ESC: one pass.
template <class Mask>
[[gnu::always_inline]] inline bool markSpaces(const char* text, std::size_t size, bool padded,
                                              std::uint64_t* spaces) {
  std::uint64_t others = 0;
  for (; size >= 64; text += 64, size -= 64) {
    const std::uint64_t found = Mask::matches(text, ' ');
    others |= Mask::matchesEither(text, '\t', escape);
    *spaces++ = found;
  }
  if (size == 0) return others != 0;
  char tail[64];
  if (!padded) {
    std::memset(tail, 0, sizeof tail);
    std::memcpy(tail, text, size);
    text = tail;
  }
  const std::uint64_t kept = ~std::uint64_t{0} >> (64 - size);
  const std::uint64_t found = Mask::matches(text, ' ') & kept;
  others |= Mask::matchesEither(text, '\t', escape) & kept;
  *spaces = found;
  return others != 0;
}

// The ESCs of a line into `escapes`.
template <class Mask>
[[gnu::always_inline]] inline void markEscapes(const char* text, std::size_t size, bool padded,
                                               std::uint64_t* escapes) {
  for (; size >= 64; text += 64, size -= 64) *escapes++ = Mask::matches(text, escape);
  if (size == 0) return;
  char tail[64];
  if (!padded) {
    std::memset(tail, 0, sizeof tail);
    std::memcpy(tail, text, size);
    text = tail;
  }
  *escapes = Mask::matches(text, escape) & (~std::uint64_t{0} >> (64 - size));
}

// Each scan's marks, as functions of their own (the AVX2 ones compiled for it alone).
struct LineMarker {
  bool (*spaces)(const char*, std::size_t, bool, std::uint64_t*);
  void (*escapes)(const char*, std::size_t, bool, std::uint64_t*);
};

template <class Mask>
constexpr LineMarker markerOf() {
  return {markSpaces<Mask>, markEscapes<Mask>};
}
#if defined(TINTWELL_SCAN_AVX2)
__attribute__((target("avx2"), flatten)) bool markSpacesWithAvx2(const char* text, std::size_t size,
                                                                 bool padded,
                                                                 std::uint64_t* spaces) {
  return markSpaces<Avx2Mask>(text, size, padded, spaces);
}
__attribute__((target("avx2"), flatten)) void markEscapesWithAvx2(const char* text,
                                                                  std::size_t size, bool padded,
                                                                  std::uint64_t* escapes) {
  markEscapes<Avx2Mask>(text, size, padded, escapes);
}
#endif

LineMarker markerFor(BlockScan scan) {
  switch (scan) {
    case BlockScan::avx2:
#if defined(TINTWELL_SCAN_AVX2)
      return {markSpacesWithAvx2, markEscapesWithAvx2};
#endif
      [[fallthrough]];
    case BlockScan::sse2:
#if defined(TINTWELL_SCAN_SSE2)
      return markerOf<Sse2Mask>();
#endif
      [[fallthrough]];
    case BlockScan::portable:
      break;
  }
  return markerOf<PortableMask>();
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

WrappedLine::WrappedLine(BlockScan scan)
    : markSpaces_(markerFor(scan).spaces), markEscapes_(markerFor(scan).escapes) {}

WrappedLine::Marked WrappedLine::markLine(std::string_view line, bool padded) {
  const std::size_t words = (line.size() + 63) / 64;
  if (spaces_.size() < words) spaces_.resize(2 * words);
  if (!markSpaces_(line.data(), line.size(), padded, spaces_.data())) return {false, false};
  if (std::memchr(line.data(), '\t', line.size())) return {true, false};
  if (escapes_.size() < words) escapes_.resize(2 * words);
  markEscapes_(line.data(), line.size(), padded, escapes_.data());
  return {false, true};
}

// The last space in [from, to) of the marked line, or npos.
inline std::size_t WrappedLine::lastMarkedSpace(std::size_t from, std::size_t to) const {
  if (to <= from) return std::string_view::npos;
  std::size_t word = (to - 1) / 64;
  const std::size_t firstWord = from / 64;
  std::uint64_t spaces = spaces_[word] & (~std::uint64_t{0} >> (63 - (to - 1) % 64));
  for (;;) {
    if (word == firstWord) spaces &= ~std::uint64_t{0} << (from % 64);
    if (spaces) return word * 64 + 63 - static_cast<std::size_t>(std::countl_zero(spaces));
    if (word == firstWord) return std::string_view::npos;
    spaces = spaces_[--word];
  }
}

// The first escape sequence at or after `from` of the marked line: where it starts
// (the line's size when there is none) and its length. A lone ESC is a column like
// any byte.
std::pair<std::size_t, std::size_t> WrappedLine::nextMarkedSequence(std::string_view line,
                                                                    std::size_t from) const {
  const std::size_t words = (line.size() + 63) / 64;
  std::size_t word = from / 64;
  if (word >= words) return {line.size(), 0};
  std::uint64_t escapes = escapes_[word] & (~std::uint64_t{0} << (from % 64));
  for (;;) {
    while (escapes == 0) {
      if (++word == words) return {line.size(), 0};
      escapes = escapes_[word];
    }
    const std::size_t at = word * 64 + static_cast<std::size_t>(std::countr_zero(escapes));
    // The marks of a longer line that this one starts.
    if (at >= line.size()) return {line.size(), 0};
    escapes &= escapes - 1;
    if (const std::size_t length = escapeSequenceLength(line.substr(at))) return {at, length};
  }
}

inline void WrappedLine::addPiece(std::size_t begin, std::size_t end) {
  if (count_ == pieces_.size()) pieces_.resize(2 * count_ + 16);
  pieces_[count_++] = {begin, end};
}

void WrappedLine::reset(int columns) {
  columns_ = columns;
  count_ = 0;
  start_ = 0;
  column_ = 0;
  lastSpace_ = std::string::npos;
  columnsAfterSpace_ = 0;
}

void WrappedLine::endPiece(std::size_t end, std::size_t nextStart) {
  addPiece(start_, end);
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
  if (count_ == 1) return;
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
    const auto [stop, length] = nextMarkedSequence(line, at);  // the plain run is [at, stop)
    escaped_ = escaped_ || stop != line.size();
    for (;;) {
      // A space in the first column is no break point.
      const std::size_t searchFrom = column == 0 ? at + 1 : at;
      if (stop - at <= width - column) {
        if (const std::size_t found = lastMarkedSpace(searchFrom, stop); found != none) {
          space = found;
          spaceColumn = column + (found - at);
        }
        column += stop - at;
        break;
      }
      const std::size_t over = at + (width - column);  // the first byte past the width
      if (line[over] == ' ') {
        addPiece(start, over);
        start = at = over + 1;
        column = 0;
        space = none;
        continue;
      }
      if (const std::size_t found = lastMarkedSpace(searchFrom, over); found != none) {
        space = found;
        spaceColumn = column + (found - at);
      }
      if (space == none) {
        addPiece(start, over);
        start = at = over;
        column = 0;
        continue;
      }
      addPiece(start, space);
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
    at = stop + length;
  }
  addPiece(start, line.size());
}

// The rules of addColumn for a line of plain bytes, without a TAB or an ESC, longer
// than the width: its trailing spaces go first, and each piece's end is found by
// arithmetic and its last space in the marks.
void WrappedLine::wrapPlain(std::string_view line) {
  const auto width = static_cast<std::size_t>(columns_);
  std::size_t end = line.size();
  while (end > 0 && line[end - 1] == ' ') --end;
  std::size_t start = 0;
  while (end - start > width) {
    const std::size_t over = start + width;  // the first byte past the width
    // A space in the first column is no break point. A space just past the width is
    // dropped as the last space that fits is.
    const std::size_t space = lastMarkedSpace(start + 1, over + 1);
    if (space == std::string_view::npos) {
      addPiece(start, over);
      start = over;
    } else {
      addPiece(start, space);
      start = space + 1;
    }
  }
  addPiece(start, end);
}

void WrappedLine::wrap(std::string_view line, int columns, bool padded) {
  // A line no wider than the width in bytes fits unless a TAB widens it.
  const bool fits = line.size() <= static_cast<std::size_t>(columns);
  const Marked marked = fits ? Marked{std::memchr(line.data(), '\t', line.size()) != nullptr, false}
                             : markLine(line, padded);
  if (marked.tab) {
    wrapByteByByte(line, columns);
    return;
  }
  reset(columns);
  base_ = line;
  inLine_ = true;
  if (fits) {
    addPiece(0, line.size());
    return;
  }
  if (!marked.escape) {
    wrapPlain(line);
    return;
  }
  wrapOverSpans(line);
  if (count_ == 1) return;
  // Without a sequence (a lone ESC is a column like any other) the blanks are
  // found from the end.
  const std::string_view kept = dropTrailingBlanks(line, trimmed_, escaped_);
  if (kept.size() == line.size()) return;
  reset(columns);
  inLine_ = kept.data() == line.data();
  // The marks hold for a start of the line, not for the copy of its sequences.
  if (!inLine_) markLine(kept, false);
  wrapOverSpans(kept);
}

}  // namespace tintwell
