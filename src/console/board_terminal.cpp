// SPDX-License-Identifier: MIT
#include "console/board_terminal.h"

#include <algorithm>
#include <cstring>

#include "core/ansi_colours.h"

namespace tintwell {
namespace {

constexpr std::uint8_t endOfData = 0x1A;
constexpr std::uint8_t escape = 0x1B;
constexpr int tabStop = 8;
constexpr int largestParameter = 9999;
constexpr std::uint8_t backgroundBits = 0x70;

// The bytes shown as glyphs: all but those the terminal acts on.
constexpr std::array<bool, 256> glyphBytes = [] {
  std::array<bool, 256> glyph{};
  glyph.fill(true);
  for (std::uint8_t control : {0x00, 0x07, 0x08, 0x09, 0x0A, 0x0D, 0x1A, 0x1B})
    glyph[control] = false;
  return glyph;
}();

// A parameter (-1 while it has no digit) with one more digit, at most 9999.
int withDigit(int value, int digit) {
  return std::min(largestParameter, std::max(value, 0) * 10 + digit);
}

// Blanks in this attribute can be seen: their background is not black.
bool showsBlank(std::uint8_t attribute) {
  return (attribute & backgroundBits) != 0;
}

BoardTerminal::Row blankRow(std::uint8_t attribute) {
  BoardTerminal::Row row;
  row.fill(Cell{' ', attribute});
  return row;
}

// Whether none of the eight bytes at `bytes` is below 0x20, where every byte the
// terminal acts on lies: all eight are glyphs.
bool eightGlyphs(const std::uint8_t* bytes) {
  constexpr std::uint64_t everyByte = 0x0101010101010101;
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return ((word - everyByte * 0x20) & ~word & everyByte * 0x80) == 0;
}

}  // namespace

BoardTerminal::BoardTerminal(RowSink sink) : sink_(std::move(sink)), blank_(blankRow(fill_)) {
  screen_.fill(blank_);
}

// Row 0 is the top of the screen; the screen's rows turn round as it scrolls.
BoardTerminal::Row& BoardTerminal::rowAt(int row) {
  const int at = top_ + row;
  return screen_[static_cast<std::size_t>(at < rows ? at : at - rows)];
}

bool& BoardTerminal::touchedAt(int row) {
  const int at = top_ + row;
  return touched_[static_cast<std::size_t>(at < rows ? at : at - rows)];
}

bool BoardTerminal::feed(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size() && !ended_) {
    if (state_ == State::text) {
      at = printRun(bytes, at);
      if (at == bytes.size()) break;
      if (const std::size_t after = wholeSequence(bytes, at)) {
        at = after;
        continue;
      }
    }
    take(static_cast<std::uint8_t>(bytes[at++]));
  }
  return !ended_;
}

// The glyphs from `at` on, a row's worth at a time; where the run stops. The column
// and the attribute are held in locals: the cells' byte stores could alias members.
std::size_t BoardTerminal::printRun(std::string_view bytes, std::size_t at) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::uint8_t attribute = attribute_;
  while (at < bytes.size() && glyphBytes[data[at]]) {
    Cell* row = rowAt(row_).data();
    touchedAt(row_) = true;
    int column = column_;
    const std::size_t end = std::min(bytes.size(), at + static_cast<std::size_t>(columns - column));
    for (; end - at >= 8 && eightGlyphs(data + at); at += 8, column += 8)
      for (int i = 0; i < 8; ++i) row[column + i] = Cell{data[at + i], attribute};
    for (; at < end && glyphBytes[data[at]]; ++at) row[column++] = Cell{data[at], attribute};
    column_ = column;
    if (column_ == columns) {
      column_ = 0;
      lineFeed();
    }
  }
  return at;
}

// An escape sequence at `at` of digits and semicolons, such as sets colours, that
// lies whole in `bytes`, run at once: where it ends. 0 for anything else, which the
// bytes take one at a time.
std::size_t BoardTerminal::wholeSequence(std::string_view bytes, std::size_t at) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (data[at] != escape || bytes.size() - at < 3 || data[at + 1] != '[') return 0;
  // The parameter being read is held in a local, and stored at its ";" or the end.
  std::size_t count = 1;
  int value = -1;
  std::size_t end = at + 2;
  for (; end < bytes.size(); ++end) {
    const unsigned digit = data[end] - static_cast<unsigned>('0');
    if (digit <= 9) {
      value = withDigit(value, static_cast<int>(digit));
      continue;
    }
    if (data[end] != ';') break;
    if (count <= mostParameters) parameters_[count - 1] = value;
    ++count;
    value = -1;
  }
  if (count <= mostParameters) parameters_[count - 1] = value;
  parameterCount_ = count;
  if (end == bytes.size() || data[end] < 0x40 || data[end] > 0x7E) return 0;
  runSequence(data[end]);
  return end + 1;
}

void BoardTerminal::take(std::uint8_t byte) {
  if (byte == endOfData) {
    ended_ = true;
    return;
  }
  if (state_ == State::escape) {
    if (byte == '[') {
      state_ = State::sequence;
      parameters_[0] = -1;
      parameterCount_ = 1;
      ignored_ = false;
      return;
    }
    if (byte >= 0x20 && byte <= 0x2F) return;  // an intermediate byte: more follow
    state_ = State::text;
    if (byte >= 0x30 && byte <= 0x7E) return;  // the final byte of a sequence ignored
  } else if (state_ == State::sequence) {
    if (byte >= 0x20 && byte <= 0x7E) {
      sequenceByte(byte);
      return;
    }
    state_ = State::text;  // broken off: the byte counts on its own
  }
  switch (byte) {
    case '\r':
      column_ = 0;
      break;
    case '\n':
      lineFeed();
      break;
    case '\t':
      column_ = std::min(columns - 1, (column_ / tabStop + 1) * tabStop);
      break;
    case '\b':
      column_ = std::max(0, column_ - 1);
      break;
    case '\a':
    case '\0':
      break;
    case escape:
      state_ = State::escape;
      break;
    default:
      print(byte);
  }
}

void BoardTerminal::print(std::uint8_t byte) {
  rowAt(row_)[static_cast<std::size_t>(column_)] = Cell{byte, attribute_};
  touchedAt(row_) = true;
  if (++column_ == columns) {
    column_ = 0;
    lineFeed();
  }
}

void BoardTerminal::lineFeed() {
  if (row_ < rows - 1) {
    ++row_;
    return;
  }
  scroll();
}

void BoardTerminal::scroll() {
  keep(rowAt(0));
  rowAt(0) = blank_;
  touchedAt(0) = showsBlank(fill_);
  top_ = top_ + 1 < rows ? top_ + 1 : 0;  // the old top row is the new bottom one
}

void BoardTerminal::keep(const Row& row) {
  sink_(row);
}

// The rows of the screen down to the last one touched join the picture.
void BoardTerminal::keepTouchedRows() {
  int count = rows;
  while (count > 0 && !touchedAt(count - 1)) --count;
  for (int row = 0; row < count; ++row) keep(rowAt(row));
}

void BoardTerminal::clearScreen() {
  keepTouchedRows();
  fill_ = attribute_;
  blank_ = blankRow(fill_);
  screen_.fill(blank_);
  touched_.fill(showsBlank(fill_));
  row_ = column_ = top_ = 0;
}

void BoardTerminal::erase(int row, int fromColumn, int toColumn) {
  Row& cells = rowAt(row);
  std::fill(cells.begin() + fromColumn, cells.begin() + toColumn + 1, Cell{' ', attribute_});
  if (showsBlank(attribute_)) touchedAt(row) = true;
}

void BoardTerminal::sequenceByte(std::uint8_t byte) {
  if (byte >= '0' && byte <= '9') {
    if (parameterCount_ > mostParameters) return;  // a parameter past the last kept
    int& value = parameters_[parameterCount_ - 1];
    value = withDigit(value, byte - '0');
  } else if (byte == ';') {
    if (++parameterCount_ <= mostParameters) parameters_[parameterCount_ - 1] = -1;
  } else if (byte < 0x40) {
    ignored_ = true;  // a private marker (?, <, =, >), ':' or an intermediate byte
  } else {
    state_ = State::text;
    if (!ignored_) runSequence(byte);
  }
}

int BoardTerminal::parameter(std::size_t index, int fallback) const {
  if (index >= std::min(parameterCount_, mostParameters) || parameters_[index] <= 0)
    return fallback;
  return parameters_[index];
}

void BoardTerminal::runSequence(std::uint8_t final) {
  const int count = parameter(0, 1);
  const int selector = std::max(parameters_[0], 0);
  switch (final) {
    case 'A':
      row_ = std::max(0, row_ - count);
      break;
    case 'B':
      row_ = std::min(rows - 1, row_ + count);
      break;
    case 'C':
      column_ = std::min(columns - 1, column_ + count);
      break;
    case 'D':
      column_ = std::max(0, column_ - count);
      break;
    case 'H':
    case 'f':
      row_ = std::min(rows, count) - 1;
      column_ = std::min(columns, parameter(1, 1)) - 1;
      break;
    case 'J':
      if (selector == 0) {
        erase(row_, column_, columns - 1);
        for (int row = row_ + 1; row < rows; ++row) erase(row, 0, columns - 1);
      } else if (selector == 1) {
        for (int row = 0; row < row_; ++row) erase(row, 0, columns - 1);
        erase(row_, 0, column_);
      } else if (selector == 2) {
        clearScreen();
      }
      break;
    case 'K':
      if (selector == 0) erase(row_, column_, columns - 1);
      if (selector == 1) erase(row_, 0, column_);
      if (selector == 2) erase(row_, 0, columns - 1);
      break;
    case 'm':
      selectGraphicRendition();
      break;
    case 's':
      savedRow_ = row_;
      savedColumn_ = column_;
      break;
    case 'u':
      row_ = savedRow_;
      column_ = savedColumn_;
      break;
  }
}

void BoardTerminal::selectGraphicRendition() {
  const std::size_t count = std::min(parameterCount_, mostParameters);
  for (std::size_t index = 0; index < count; ++index) {
    const int value = std::max(parameters_[index], 0);
    if (value >= 30 && value <= 37) {
      foreground_ = cgaOfAnsi(value - 30);
    } else if (value >= 40 && value <= 47) {
      background_ = cgaOfAnsi(value - 40);
    } else if (value == 0) {
      foreground_ = 7;
      background_ = 0;
      bold_ = blink_ = reverse_ = false;
    } else if (value == 1) {
      bold_ = true;
    } else if (value == 22) {
      bold_ = false;
    } else if (value == 5 || value == 6) {
      blink_ = true;
    } else if (value == 25) {
      blink_ = false;
    } else if (value == 7) {
      reverse_ = true;
    } else if (value == 27) {
      reverse_ = false;
    } else if (value == 39) {
      foreground_ = 7;
    } else if (value == 49) {
      background_ = 0;
    }
  }
  updateAttribute();
}

void BoardTerminal::updateAttribute() {
  std::uint8_t foreground = foreground_;
  std::uint8_t background = background_;
  if (reverse_) std::swap(foreground, background);
  attribute_ = static_cast<std::uint8_t>(foreground | (bold_ ? 0x08 : 0) | background << 4 |
                                         (blink_ ? 0x80 : 0));
}

void BoardTerminal::finish() {
  keepTouchedRows();
  screen_.fill(blank_);
  touched_.fill(false);
  top_ = 0;
}

std::vector<Cell> boardPicture(std::string_view bytes) {
  std::vector<Cell> picture;
  BoardTerminal terminal([&picture](std::span<const Cell> rows) {
    picture.insert(picture.end(), rows.begin(), rows.end());
  });
  terminal.feed(bytes);
  terminal.finish();
  return picture;
}

}  // namespace tintwell
