// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace tintwell {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;

// One character cell: a code page 437 byte and a PC text-mode attribute
// (bits 0-3 foreground, bits 4-6 background, bit 7 blink).
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Row-major, row 1 column 1 first.
using CellGrid = std::array<Cell, screenRows * screenColumns>;

inline constexpr int cellIndex(int row, int column) {
  return (row - 1) * screenColumns + (column - 1);
}

}  // namespace tintwell
