// SPDX-License-Identifier: MIT
#include "console/text_console.h"

#include <cstdlib>
#include <string>

#include "core/display.h"
#include "core/invariant.h"

namespace tintwell {
namespace {

// Turns printed items into coloured cells, moving a cursor that obeys wrap and scroll rules. Each
// item may first be pushed to a new row as a whole; its bytes are then either acted on as controls
// or stored as glyphs in the colours set at that moment. The cursor's column runs from 1 to 81,
// where 81 means the row is full and the wrap is still owed. Changed cells reach the display only
// through present(), while a bell goes there at once.
constexpr int pendingWrapColumn = screenColumns + 1;
constexpr int scrollBottomRow = 24;  // row 25 lies outside the scrolling region
constexpr int tabWidth = 8;
constexpr std::uint8_t blank = ' ';

enum ControlByte : std::uint8_t {
  bell = 7,
  tab = 9,
  lineFeed = 10,
  home = 11,
  formFeed = 12,
  carriageReturn = 13,
  cursorRight = 28,
  cursorLeft = 29,
  cursorUp = 30,
  cursorDown = 31,
};

bool isControlByte(std::uint8_t byte) {
  switch (byte) {
    case bell:
    case tab:
    case lineFeed:
    case home:
    case formFeed:
    case carriageReturn:
    case cursorRight:
    case cursorLeft:
    case cursorUp:
    case cursorDown:
      return true;
    default:
      return false;
  }
}

// A sign place (space or minus), the digits, one trailing space.
std::string numberItem(std::int16_t value) {
  // Widened to int first, so that -32768 has a positive counterpart to print.
  const int whole = value;
  std::string item(1, whole < 0 ? '-' : ' ');
  item += std::to_string(std::abs(whole));
  item += ' ';
  return item;
}

}  // namespace

TextConsole::TextConsole(Display& display) : display_(display), drawn_(display.showsPicture()) {}

std::uint8_t TextConsole::currentAttribute() const {
  // Foregrounds 16 to 31 are colours 0 to 15 with the blink bit. Foreground 20 on background 1
  // gives 0x80 | 0x10 | 0x04 = 0x94; a background of 9 also comes out as 1, as only three bits are
  // kept.
  const int blink = foreground_ >= 16 ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | (background_ & 7) << 4 | (foreground_ & 15));
}

void TextConsole::clearScreen() {
  if (drawn_)
    for (int row = 1; row <= screenRows; ++row) blankRow(row);
  row_ = 1;
  column_ = 1;
}

void TextConsole::locate(int row, int column) {
  expectInvariant(row >= 1 && row <= screenRows && column >= 1 && column <= screenColumns,
                  "a place on the console outside its 80x25 cells");
  row_ = row;
  column_ = column;
}

void TextConsole::setColour(int foreground, int background) {
  expectInvariant(foreground >= 0 && foreground <= 31 && background >= 0 && background <= 15,
                  "a console colour outside the text mode's");
  foreground_ = foreground;
  background_ = background;
}

void TextConsole::printText(std::string_view text) {
  if (drawn_) writeItem(text);
}

void TextConsole::printLine(std::string_view text) {
  if (!drawn_) return;
  writeItem(text);
  lineEnd();
}

void TextConsole::printIntegerLine(std::int16_t value) {
  if (!drawn_) return;
  writeItem(numberItem(value));
  lineEnd();
}

void TextConsole::tabTo(int column) {
  if (!drawn_) return;
  // Column 100 becomes 20, while 160 leaves remainder 0 and is raised to 1 below.
  int target = column > screenColumns ? column % screenColumns : column;
  if (target < 1) target = 1;
  if (column_ > target) lineEnd();
  while (column_ < target) storeByte(blank);
}

void TextConsole::present() {
  if (drawn_) display_.show(cells_);
}

// An item that does not fit in what is left of the row starts on the next one,
// unless the cursor is already at the row's start.
void TextConsole::writeItem(std::string_view item) {
  const auto length = static_cast<int>(item.size());
  // Ten bytes still fit from column 71 (81 - 71), eleven do not. Control bytes count towards the
  // length too.
  if (column_ > 1 && length > pendingWrapColumn - column_) lineEnd();
  for (char byte : item) writeByte(static_cast<std::uint8_t>(byte));
}

void TextConsole::writeByte(std::uint8_t byte) {
  if (!isControlByte(byte)) {
    storeByte(byte);
    return;
  }
  switch (byte) {
    case bell:
      display_.bell();
      break;
    case tab:
      // Stores at least one blank, so a tab at column 9 goes on to 17. With a wrap pending, the
      // first blank lands on the next row and the tab ends at column 9.
      do storeByte(blank);
      while ((column_ - 1) % tabWidth != 0);
      break;
    case lineFeed:
    case carriageReturn:
      lineEnd();
      break;
    case home:
      row_ = 1;
      column_ = 1;
      break;
    case formFeed:
      clearScreen();
      break;
    case cursorRight:
      moveRight();
      break;
    case cursorLeft:
      moveLeft();
      break;
    case cursorUp:
      // Row 25 is closed to cursor moves: up does not leave it, and down stops at row 24.
      if (row_ != 1 && row_ != screenRows) --row_;
      break;
    case cursorDown:
      if (row_ < scrollBottomRow) ++row_;
      break;
  }
}

void TextConsole::moveRight() {
  if (column_ < screenColumns) {
    ++column_;
  } else if (row_ < scrollBottomRow) {
    ++row_;
    column_ = 1;
  }
}

void TextConsole::moveLeft() {
  // From column 81 this steps back to 80, which cancels the pending wrap.
  if (column_ > 1) {
    --column_;
  } else if (row_ != 1 && row_ != screenRows) {
    --row_;
    column_ = screenColumns;
  }
}

// A wrap that is still pending happens just before the next byte is stored.
void TextConsole::storeByte(std::uint8_t byte) {
  if (column_ == pendingWrapColumn) lineEnd();
  cells_[cellIndex(row_, column_)] = Cell{byte, currentAttribute()};
  ++column_;
}

void TextConsole::lineEnd() {
  column_ = 1;
  // A line ended on row 25 also scrolls the region and puts the cursor on row 24.
  if (row_ >= scrollBottomRow) {
    scrollUp();
    row_ = scrollBottomRow;
  } else {
    ++row_;
  }
}

// Rows 1 to 24 move up by one; row 25 keeps its contents.
void TextConsole::scrollUp() {
  // Goes from the top down, so each row is copied before it is overwritten.
  for (int row = 1; row < scrollBottomRow; ++row)
    for (int column = 1; column <= screenColumns; ++column)
      cells_[cellIndex(row, column)] = cells_[cellIndex(row + 1, column)];
  blankRow(scrollBottomRow);
}

void TextConsole::blankRow(int row) {
  for (int column = 1; column <= screenColumns; ++column)
    cells_[cellIndex(row, column)] = Cell{blank, currentAttribute()};
}

}  // namespace tintwell
