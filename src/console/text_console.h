// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "core/cell_grid.h"

namespace tintwell {

class Display;

// The 80x25 text screen with the PC's cursor, wrap and scroll rules. It owns the
// cells and the cursor; the Display only shows them. On a display that shows no
// picture it draws nothing: its cells stay blank, and only a place or a clear
// moves its cursor.
class TextConsole {
 public:
  explicit TextConsole(Display& display);

  void clearScreen();
  // Row 1-25, column 1-80; anything else is a fault of the program
  // (InvariantBroken) and changes nothing.
  void locate(int row, int column);
  // Foreground 0-31, background 0-15; anything else is a fault of the program.
  void setColour(int foreground, int background);
  void printText(std::string_view text);
  void printLine(std::string_view text);
  void printIntegerLine(std::int16_t value);
  void tabTo(int column);

  // Hands the current picture to the display (only changes reach the device).
  void present();

  const CellGrid& cells() const { return cells_; }
  Cell cellAt(int row, int column) const { return cells_[cellIndex(row, column)]; }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }  // 81 while a wrap is pending
  std::uint8_t currentAttribute() const;
  int foreground() const { return foreground_; }
  int background() const { return background_; }

 private:
  void writeItem(std::string_view item);
  void writeByte(std::uint8_t byte);
  void storeByte(std::uint8_t byte);
  void moveRight();
  void moveLeft();
  void lineEnd();
  void scrollUp();
  void blankRow(int row);

  Display& display_;
  bool drawn_;
  CellGrid cells_{};
  int row_ = 1;
  int column_ = 1;
  int foreground_ = 7;
  int background_ = 0;
};

}  // namespace tintwell
