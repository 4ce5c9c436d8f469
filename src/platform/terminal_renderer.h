// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cell_grid.h"
#include "platform/cell_text.h"

namespace tintwell {

// The terminal's own strings for what the picture needs beyond its colours, from
// its terminfo entry; ANSI's where the entry has none.
struct TerminalStrings {
  // The move to each cell of the picture, row by row (cup); empty: ANSI's.
  std::vector<std::string> cursorMoves;
  std::string hideCursor = "\x1b[?25l";     // civis
  std::string showCursor = "\x1b[?25h";     // cnorm
  std::string autowrapOff = "\x1b[?7l";     // rmam
  std::string autowrapOn = "\x1b[?7h";      // smam
  std::string resetAttributes = "\x1b[0m";  // sgr0

  // The cursor to a cell of the picture, 1-based.
  std::string moveTo(int row, int column) const;
};

// The terminal's size in character cells.
struct TerminalSize {
  int rows = screenRows;
  int columns = screenColumns;
};

// The bytes that bring a terminal from `previous` (or from anything at all, when
// there is none) to `next`, drawn in its top-left 80x25 cells and clipped to its
// size. Only changed cells are sent, each run of them after one cursor move. Every
// byte is sent as its glyph, never raw. A frame that sets colours ends with the
// terminal's default colours in force again, so nothing outside the picture is
// ever painted. Without colour no colour code is sent at all.
std::string renderPicture(const CellGrid* previous, const CellGrid& next, bool useColour,
                          TerminalSize size, const TerminalStrings& strings = {});

// Cursor hidden and autowrap off, for the run.
std::string terminalStartSequence(const TerminalStrings& strings = {});

// Default colours, cursor shown, autowrap on, and the cursor at column 1 of the
// line below the picture (scrolling once on a terminal of 25 rows or fewer), so
// the shell's prompt never lands on the picture. It does not depend on the size.
std::string terminalRestoreSequence(const TerminalStrings& strings = {});

// The picture as 25 lines of UTF-8 text, trailing spaces removed, each ending in "\n".
std::string plainTextPicture(const CellGrid& cells);

}  // namespace tintwell
