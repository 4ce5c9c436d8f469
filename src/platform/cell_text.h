// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/cell_grid.h"

namespace tintwell {

// Bytes being put together for the terminal, written in place: room is made
// without clearing it first.
class TextBlock {
 public:
  // The end of the text, with at least `bytes` free after it.
  char* room(std::size_t bytes);
  // The text now ends at `end`, inside the room last made.
  void setEnd(char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
  void append(std::string_view bytes);
  std::string_view text() const { return {data_.get(), size_}; }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// The shortest colour code that takes the terminal from the attribute `inForce`
// (-1: its own colours) to `attribute`: only what changes of blink, foreground and
// background, in that order; from its own colours, the foreground and the
// background, and blink when it is on.
std::string colourCode(int inForce, std::uint8_t attribute);

// Cells as text for this terminal: the one loop that writes cells, for the run's
// picture and for the viewer. Each glyph comes from the UTF-8 table; with colour, a
// colour code goes before each cell whose colours are not the ones in force, so a
// run of cells of one colour has one code.
class CellWriter {
 public:
  // `resetAttributes`: the terminal's own string that gives it its colours back.
  CellWriter(bool useColour, std::string resetAttributes);

  void write(TextBlock& out, std::span<const Cell> cells);
  // The terminal's own colours again, when cells have set others.
  void resetColours(TextBlock& out);
  bool useColour() const { return useColour_; }
  const std::string& resetAttributes() const { return reset_; }

 private:
  bool useColour_;
  std::string reset_;
  int inForce_ = -1;  // the attribute in force; -1: the terminal's own colours
};

}  // namespace tintwell
