// SPDX-License-Identifier: MIT
#include "console/board_terminal.h"

#include <algorithm>

namespace tintwell {
namespace {

constexpr std::uint8_t endOfData = 0x1A;
constexpr std::uint8_t escape = 0x1B;
constexpr int tabStop = 8;
constexpr int largestParameter = 9999;
constexpr std::size_t mostParameters = 16;

// The CGA colour of each ANSI colour 0-7 (black, red, green, yellow, blue, magenta,
// cyan, white).
constexpr std::array<std::uint8_t, 8> cgaOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

BoardTerminal::Row blankRow(std::uint8_t attribute) {
  BoardTerminal::Row row;
  row.fill(Cell{' ', attribute});
  return row;
}

}  // namespace

BoardTerminal::BoardTerminal() {
  screen_.fill(blankRow(fill_));
}

bool BoardTerminal::feed(std::string_view bytes) {
  for (char byte : bytes) {
    if (ended_) break;
    take(static_cast<std::uint8_t>(byte));
  }
  return !ended_;
}

void BoardTerminal::take(std::uint8_t byte) {
  if (byte == endOfData) {
    ended_ = true;
    return;
  }
  if (state_ == State::escape) {
    if (byte == '[') {
      state_ = State::sequence;
      parameters_.assign(1, -1);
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
  screen_[row_][column_] = Cell{byte, attribute()};
  written_[row_] = true;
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
  finished_.insert(finished_.end(), screen_[0].begin(), screen_[0].end());
  std::move(screen_.begin() + 1, screen_.end(), screen_.begin());
  std::move(written_.begin() + 1, written_.end(), written_.begin());
  screen_[rows - 1] = blankRow(fill_);
  written_[rows - 1] = false;
}

// The rows of the screen down to the last one written join the picture.
void BoardTerminal::keepWrittenRows() {
  const auto last = std::find(written_.rbegin(), written_.rend(), true);
  const auto count = static_cast<int>(written_.rend() - last);
  for (int row = 0; row < count; ++row)
    finished_.insert(finished_.end(), screen_[row].begin(), screen_[row].end());
}

void BoardTerminal::clearScreen() {
  keepWrittenRows();
  fill_ = attribute();
  screen_.fill(blankRow(fill_));
  written_.fill(false);
  row_ = column_ = 0;
}

void BoardTerminal::erase(int row, int fromColumn, int toColumn) {
  for (int column = fromColumn; column <= toColumn; ++column)
    screen_[row][column] = Cell{' ', attribute()};
}

void BoardTerminal::sequenceByte(std::uint8_t byte) {
  if (byte >= '0' && byte <= '9') {
    int& value = parameters_.back();
    value = std::min(largestParameter, std::max(value, 0) * 10 + (byte - '0'));
  } else if (byte == ';') {
    if (parameters_.size() < mostParameters) parameters_.push_back(-1);
  } else if (byte < 0x40) {
    ignored_ = true;  // a private marker (?, <, =, >), ':' or an intermediate byte
  } else {
    state_ = State::text;
    if (!ignored_) runSequence(byte);
  }
}

int BoardTerminal::parameter(std::size_t index, int fallback) const {
  if (index >= parameters_.size() || parameters_[index] <= 0) return fallback;
  return parameters_[index];
}

void BoardTerminal::runSequence(std::uint8_t final) {
  const int count = parameter(0, 1);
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
      switch (std::max(parameters_[0], 0)) {
        case 0:
          erase(row_, column_, columns - 1);
          for (int row = row_ + 1; row < rows; ++row) erase(row, 0, columns - 1);
          break;
        case 1:
          for (int row = 0; row < row_; ++row) erase(row, 0, columns - 1);
          erase(row_, 0, column_);
          break;
        case 2:
          clearScreen();
          break;
      }
      break;
    case 'K':
      switch (std::max(parameters_[0], 0)) {
        case 0:
          erase(row_, column_, columns - 1);
          break;
        case 1:
          erase(row_, 0, column_);
          break;
        case 2:
          erase(row_, 0, columns - 1);
          break;
      }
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
  for (int value : parameters_) {
    value = std::max(value, 0);
    if (value == 0) {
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
    } else if (value >= 30 && value <= 37) {
      foreground_ = cgaOfAnsi[value - 30];
    } else if (value == 39) {
      foreground_ = 7;
    } else if (value >= 40 && value <= 47) {
      background_ = cgaOfAnsi[value - 40];
    } else if (value == 49) {
      background_ = 0;
    }
  }
}

std::uint8_t BoardTerminal::attribute() const {
  std::uint8_t foreground = foreground_;
  std::uint8_t background = background_;
  if (reverse_) std::swap(foreground, background);
  return static_cast<std::uint8_t>(foreground | (bold_ ? 0x08 : 0) | background << 4 |
                                   (blink_ ? 0x80 : 0));
}

void BoardTerminal::takeFinishedRows(std::vector<Cell>& picture) {
  picture.insert(picture.end(), finished_.begin(), finished_.end());
  finished_.clear();
}

void BoardTerminal::finish(std::vector<Cell>& picture) {
  keepWrittenRows();
  takeFinishedRows(picture);
  screen_.fill(blankRow(fill_));
  written_.fill(false);
}

std::vector<Cell> boardPicture(std::string_view bytes) {
  BoardTerminal terminal;
  terminal.feed(bytes);
  std::vector<Cell> picture;
  terminal.finish(picture);
  return picture;
}

}  // namespace tintwell
