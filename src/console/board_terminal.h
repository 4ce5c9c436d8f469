// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/cell_grid.h"

namespace tintwell {

// What a board terminal of 80 columns and 25 rows shows of a board file, as a
// picture that grows downwards: the rows that scroll off the top go out above the
// screen. Bytes are code page 437 glyphs, control bytes among them, except those
// the terminal acts on: CR, LF, TAB, BS, BEL (silent here), ESC, and 0x1A, which
// ends the data; NUL shows nothing, as on the callers' terminals. A character in
// the last column moves the cursor to the next line at once. Escape sequences:
// colours (SGR, 16 parameters at most: the rest are dropped), cursor moves (CUU,
// CUD, CUF, CUB, CUP, HVP), erase in line and in display, save and restore the
// cursor; the others are read and ignored. Clearing the screen homes the cursor
// and starts a fresh screen below what has been drawn. A row belongs to the
// picture once a character is written on it or it is blanked in a background
// colour that shows. Takes a file in pieces cut anywhere, and holds no more than a
// screen, whatever the file: each row goes to the sink as it scrolls past.
class BoardTerminal {
 public:
  static constexpr int rows = screenRows;
  static constexpr int columns = screenColumns;
  using Row = std::array<Cell, columns>;
  // Where the rows that can no longer change go, one at a time, in order.
  using RowSink = std::function<void(std::span<const Cell>)>;

  explicit BoardTerminal(RowSink sink);

  // Takes the next bytes of the file. False once a 0x1A has ended the data: nothing
  // after it is looked at.
  bool feed(std::string_view bytes);
  // At the end of the file: the rest of the picture, without the rows at its foot
  // that nothing touched.
  void finish();

 private:
  enum class State { text, escape, sequence };
  static constexpr std::size_t mostParameters = 16;

  std::size_t wholeSequence(std::string_view bytes, std::size_t at);
  void take(std::uint8_t byte);
  std::size_t printRun(std::string_view bytes, std::size_t at);
  void print(std::uint8_t byte);
  void lineFeed();
  void scroll();
  void clearScreen();
  void erase(int row, int fromColumn, int toColumn);
  void sequenceByte(std::uint8_t byte);
  void runSequence(std::uint8_t final);
  void selectGraphicRendition();
  int parameter(std::size_t index, int fallback) const;
  void updateAttribute();
  Row& rowAt(int row);
  bool& touchedAt(int row);
  void keep(const Row& row);
  void keepTouchedRows();

  RowSink sink_;
  std::array<Row, rows> screen_;
  std::array<bool, rows> touched_{};
  int top_ = 0;  // the index in screen_ of the screen's top row
  bool ended_ = false;
  int row_ = 0;
  int column_ = 0;
  int savedRow_ = 0;
  int savedColumn_ = 0;
  // Colours, in CGA numbers, and the attribute they make.
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
  bool bold_ = false;
  bool blink_ = false;
  bool reverse_ = false;
  std::uint8_t attribute_ = 0x07;
  // The colours of the last clear, which new rows are blank in, and such a row.
  std::uint8_t fill_ = 0x07;
  Row blank_;
  State state_ = State::text;
  std::array<int, mostParameters> parameters_{};  // -1: not given
  std::size_t parameterCount_ = 0;                // those seen, the dropped ones too
  bool ignored_ = false;                          // a private or intermediate sequence
};

// The whole picture of a file at once, 80 cells a row.
std::vector<Cell> boardPicture(std::string_view bytes);

}  // namespace tintwell
