// SPDX-License-Identifier: MIT
#include "platform/terminal_renderer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/cp437.h"

namespace tintwell {
namespace {

// Builds the bytes that draw a grid of cells and returns them as a string; nothing here writes to
// the terminal. renderPicture chooses between a full draw, when there is no previous grid, and a
// diff against it. Both send cursor moves and runs of cells through one FrameWriter, which gathers
// them in a single block. Its finish comes last, because it appends the colour reset before the
// text is copied out.
constexpr char escape = '\x1b';

std::string csi(const std::string& body) {
  return std::string(1, escape) + "[" + body;
}

// A frame: cursor moves and the cells between them, through the one cell writer.
class FrameWriter {
 public:
  FrameWriter(bool useColour, const TerminalStrings& strings)
      : cells_(useColour, strings.resetAttributes), strings_(strings) {}

  void moveTo(int row, int column) { out_.append(strings_.moveTo(row, column)); }
  void cells(std::span<const Cell> cells) { cells_.write(out_, cells); }
  void raw(const std::string& bytes) { out_.append(bytes); }

  std::string finish() {
    cells_.resetColours(out_);
    return std::string(out_.text());
  }

 private:
  CellWriter cells_;
  // Held by reference, so the strings must outlive the writer; a default argument of renderPicture
  // lives until that call's full expression ends.
  const TerminalStrings& strings_;
  TextBlock out_;
};

// Without colour, two cells that differ only in their colours count as equal, since no colour code
// would be sent for them.
bool looksDifferent(const Cell& a, const Cell& b, bool useColour) {
  return useColour ? a != b : a.character != b.character;
}

// A negative size becomes 0 and draws nothing; 40 rows become 25.
int visibleRows(TerminalSize size) {
  return std::clamp(size.rows, 0, screenRows);
}
int visibleColumns(TerminalSize size) {
  return std::clamp(size.columns, 0, screenColumns);
}

void drawWhole(FrameWriter& frame, const CellGrid& next, TerminalSize size,
               const TerminalStrings& strings) {
  // Cleared in the default colours, so the rest of the terminal keeps them.
  frame.raw(strings.resetAttributes + csi("2J"));
  const int columns = visibleColumns(size);
  if (columns == 0) return;
  for (int row = 1; row <= visibleRows(size); ++row) {
    // Each row gets its own move, as autowrap is off during the run and the cursor would not pass
    // to the next row by itself.
    frame.moveTo(row, 1);
    frame.cells(std::span(next).subspan(cellIndex(row, 1), columns));
  }
}

void drawChanges(FrameWriter& frame, const CellGrid& previous, const CellGrid& next, bool useColour,
                 TerminalSize size) {
  const int columns = visibleColumns(size);
  for (int row = 1; row <= visibleRows(size); ++row) {
    int column = 1;
    while (column <= columns) {
      // If columns 5, 6 and 9 of a row changed, this sends a move to 5 with two cells, then a move
      // to 9 with one.
      const auto changed = [&](int c) {
        return looksDifferent(previous[cellIndex(row, c)], next[cellIndex(row, c)], useColour);
      };
      if (!changed(column)) {
        ++column;
        continue;
      }
      frame.moveTo(row, column);
      const int first = column;
      while (column <= columns && changed(column)) ++column;
      frame.cells(std::span(next).subspan(cellIndex(row, first), column - first));
    }
  }
}

}  // namespace

std::string TerminalStrings::moveTo(int row, int column) const {
  const std::size_t index = static_cast<std::size_t>(cellIndex(row, column));
  // An empty table fails this test for every index and falls through to the ANSI form, where row
  // 3, column 7 ends in "3;7H".
  if (index < cursorMoves.size()) return cursorMoves[index];
  return csi(std::to_string(row) + ";" + std::to_string(column) + "H");
}

std::string renderPicture(const CellGrid* previous, const CellGrid& next, bool useColour,
                          TerminalSize size, const TerminalStrings& strings) {
  FrameWriter frame(useColour, strings);
  if (previous == nullptr)
    drawWhole(frame, next, size, strings);
  else
    drawChanges(frame, *previous, next, useColour, size);
  return frame.finish();
}

std::string terminalStartSequence(const TerminalStrings& strings) {
  return strings.hideCursor + strings.autowrapOff;
}

std::string terminalRestoreSequence(const TerminalStrings& strings) {
  // Row 25 then a line end: row 26 on a taller terminal, a scroll on a shorter one.
  return strings.resetAttributes + strings.showCursor + strings.autowrapOn +
         strings.moveTo(screenRows, 1) + "\r\n";
}

std::string plainTextPicture(const CellGrid& cells) {
  std::string out;
  for (int row = 1; row <= screenRows; ++row) {
    int end = screenColumns;
    // Scans back from the right edge; character 0 counts as blank like a space. A row of blanks
    // alone brings end to 0 and gives a bare line end.
    while (end > 0) {
      const std::uint8_t character = cells[cellIndex(row, end)].character;
      if (character != ' ' && character != 0) break;
      --end;
    }
    for (int column = 1; column <= end; ++column)
      appendGlyph(out, cells[cellIndex(row, column)].character);
    out += '\n';
  }
  return out;
}

}  // namespace tintwell
