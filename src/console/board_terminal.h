// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/cell_grid.h"

namespace tintwell {

// What a board terminal of 80 columns and 25 rows shows of a board file, as a
// picture that grows downwards: the rows that scroll off the top are kept above the
// screen. Bytes are code page 437 glyphs, control bytes among them, except those
// the terminal acts on: CR, LF, TAB, BS, BEL (silent here), ESC, and 0x1A, which
// ends the data; NUL shows nothing. A character in the last column moves the cursor
// to the next line at once. Escape sequences: colours (SGR), cursor moves (CUU,
// CUD, CUF, CUB, CUP, HVP), erase in line and in display, save and restore the
// cursor; the others are read and ignored. Clearing the screen homes the cursor
// and starts a fresh screen below what has been drawn. Takes a file in pieces cut
// anywhere.
class BoardTerminal {
 public:
  static constexpr int rows = screenRows;
  static constexpr int columns = screenColumns;
  using Row = std::array<Cell, columns>;

  BoardTerminal();

  // Takes the next bytes of the file. False once a 0x1A has ended the data: nothing
  // after it is looked at.
  bool feed(std::string_view bytes);
  // Moves the rows that can no longer change to the end of `picture`, 80 cells each.
  void takeFinishedRows(std::vector<Cell>& picture);
  // At the end of the file: the rest of the picture, without the rows at its foot
  // where nothing was written.
  void finish(std::vector<Cell>& picture);

 private:
  enum class State { text, escape, sequence };

  void take(std::uint8_t byte);
  void print(std::uint8_t byte);
  void lineFeed();
  void scroll();
  void clearScreen();
  void erase(int row, int fromColumn, int toColumn);
  void sequenceByte(std::uint8_t byte);
  void runSequence(std::uint8_t final);
  void selectGraphicRendition();
  int parameter(std::size_t index, int fallback) const;
  std::uint8_t attribute() const;
  void keepWrittenRows();

  std::array<Row, rows> screen_;
  std::array<bool, rows> written_{};
  std::vector<Cell> finished_;
  bool ended_ = false;
  int row_ = 0;
  int column_ = 0;
  int savedRow_ = 0;
  int savedColumn_ = 0;
  // Colours, in CGA numbers.
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
  bool bold_ = false;
  bool blink_ = false;
  bool reverse_ = false;
  // The colours of the last clear, which new rows are blank in.
  std::uint8_t fill_ = 0x07;
  State state_ = State::text;
  std::vector<int> parameters_;  // -1: not given
  bool ignored_ = false;         // a private or intermediate sequence
};

// The whole picture of a file at once, 80 cells a row.
std::vector<Cell> boardPicture(std::string_view bytes);

}  // namespace tintwell
