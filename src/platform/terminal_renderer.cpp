// SPDX-License-Identifier: MIT
#include "platform/terminal_renderer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/cp437.h"

namespace tintwell {
namespace {

constexpr char escape = '\x1b';
constexpr std::uint8_t blinkBit = 0x80;

// The ANSI hue of each CGA colour 0-7.
constexpr std::array<int, 8> ansiHue = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int foregroundBase = 30;
constexpr int brightForegroundBase = 90;
constexpr int backgroundBase = 40;

std::string csi(const std::string& body) {
  return std::string(1, escape) + "[" + body;
}

// Draws cells as glyphs, with a colour code only where the attribute changes.
class FrameWriter {
 public:
  FrameWriter(bool useColour, const TerminalStrings& strings)
      : useColour_(useColour), strings_(strings) {}

  void moveTo(int row, int column) { out_ += strings_.moveTo(row, column); }

  void cell(const Cell& cell) {
    if (useColour_ && cell.attribute != inForce_) {
      out_ += colourCode(cell.attribute, inForce_ && (*inForce_ & blinkBit));
      inForce_ = cell.attribute;
    }
    appendGlyph(out_, cell.character);
  }

  void raw(const std::string& bytes) { out_ += bytes; }

  std::string finish() {
    if (inForce_) out_ += strings_.resetAttributes;
    return std::move(out_);
  }

 private:
  bool useColour_;
  const TerminalStrings& strings_;
  std::optional<std::uint8_t> inForce_;  // nothing: the terminal's defaults
  std::string out_;
};

bool looksDifferent(const Cell& a, const Cell& b, bool useColour) {
  return useColour ? a != b : a.character != b.character;
}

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
    frame.moveTo(row, 1);
    for (int column = 1; column <= columns; ++column) frame.cell(next[cellIndex(row, column)]);
  }
}

void drawChanges(FrameWriter& frame, const CellGrid& previous, const CellGrid& next, bool useColour,
                 TerminalSize size) {
  const int columns = visibleColumns(size);
  for (int row = 1; row <= visibleRows(size); ++row) {
    int column = 1;
    while (column <= columns) {
      const auto changed = [&](int c) {
        return looksDifferent(previous[cellIndex(row, c)], next[cellIndex(row, c)], useColour);
      };
      if (!changed(column)) {
        ++column;
        continue;
      }
      frame.moveTo(row, column);
      for (; column <= columns && changed(column); ++column)
        frame.cell(next[cellIndex(row, column)]);
    }
  }
}

}  // namespace

std::string TerminalStrings::moveTo(int row, int column) const {
  const std::size_t index = static_cast<std::size_t>(cellIndex(row, column));
  if (index < cursorMoves.size()) return cursorMoves[index];
  return csi(std::to_string(row) + ";" + std::to_string(column) + "H");
}

std::string colourCode(std::uint8_t attribute, bool blinkInForce) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const bool blink = attribute & blinkBit;
  const int foregroundCode = foreground < 8 ? foregroundBase + ansiHue[foreground]
                                            : brightForegroundBase + ansiHue[foreground - 8];
  std::string body;
  if (blinkInForce && !blink) body += "25;";
  body +=
      std::to_string(foregroundCode) + ";" + std::to_string(backgroundBase + ansiHue[background]);
  if (blink) body += ";5";
  return csi(body + "m");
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
