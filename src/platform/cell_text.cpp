// SPDX-License-Identifier: MIT
#include "platform/cell_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/ansi_colours.h"
#include "platform/cp437.h"

namespace tintwell {
namespace {

constexpr std::uint8_t blinkBit = 0x80;
constexpr int foregroundBase = 30;
constexpr int brightForegroundBase = 90;
constexpr int backgroundBase = 40;

// A colour code held whole, so the loop copies all of it and moves on by its size.
struct HeldCode {
  std::array<char, 16> bytes{};
  std::uint8_t size = 0;
};
constexpr std::size_t mostBytesPerCell = sizeof(HeldCode::bytes) + sizeof(Utf8Glyph::bytes);

// The code of each attribute, after one that does not blink (first 256) and after
// one that does (the next 256).
struct ColourCodes {
  std::array<HeldCode, 512> codes;

  ColourCodes() {
    for (std::size_t index = 0; index < codes.size(); ++index) {
      const std::string code = colourCode(static_cast<std::uint8_t>(index & 0xFF), index > 0xFF);
      std::memcpy(codes[index].bytes.data(), code.data(), code.size());
      codes[index].size = static_cast<std::uint8_t>(code.size());
    }
  }
};

// Four cells as one word, in this machine's byte order.
constexpr std::uint64_t fourCells(Cell cell) {
  return std::bit_cast<std::uint64_t>(std::array<Cell, 4>{cell, cell, cell, cell});
}

// The first cell from `from` on whose attribute is not `attribute`, or `end`: four
// cells at a time, their attribute bytes compared at once.
const Cell* endOfRun(const Cell* from, const Cell* end, std::uint8_t attribute) {
  static_assert(sizeof(Cell) == 2);
  constexpr std::uint64_t attributeBytes = fourCells(Cell{0, 0xFF});
  constexpr std::uint64_t attributeOnes = attributeBytes / 0xFF;  // 1 in each attribute byte
  const std::uint64_t wanted = attributeOnes * attribute;
  while (end - from >= 4) {
    std::uint64_t four;
    std::memcpy(&four, from, sizeof four);
    if (((four ^ wanted) & attributeBytes) != 0) break;
    from += 4;
  }
  while (from < end && from->attribute == attribute) ++from;
  return from;
}

const ColourCodes& colourCodes() {
  static const ColourCodes table;
  return table;
}

}  // namespace

char* TextBlock::room(std::size_t bytes) {
  if (capacity_ - size_ < bytes) {
    const std::size_t capacity = std::max(capacity_ * 2, size_ + bytes);
    auto data = std::make_unique<char[]>(capacity);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }
  return data_.get() + size_;
}

void TextBlock::append(std::string_view bytes) {
  char* end = room(bytes.size());
  if (!bytes.empty()) std::memcpy(end, bytes.data(), bytes.size());
  size_ += bytes.size();
}

std::string colourCode(std::uint8_t attribute, bool blinkInForce) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const bool blink = attribute & blinkBit;
  const int foregroundCode = foreground < 8 ? foregroundBase + ansiOfCga[foreground]
                                            : brightForegroundBase + ansiOfCga[foreground - 8];
  std::string body;
  if (blinkInForce && !blink) body += "25;";
  body +=
      std::to_string(foregroundCode) + ";" + std::to_string(backgroundBase + ansiOfCga[background]);
  if (blink) body += ";5";
  return "\x1b[" + body + "m";
}

CellWriter::CellWriter(bool useColour, std::string resetAttributes)
    : useColour_(useColour), reset_(std::move(resetAttributes)) {}

// A run of cells of one attribute at a time: its code once, then its glyphs.
void CellWriter::write(TextBlock& out, std::span<const Cell> cells) {
  char* at = out.room(cells.size() * mostBytesPerCell);
  const HeldCode* codes = colourCodes().codes.data();
  const Cell* cell = cells.data();
  const Cell* const end = cell + cells.size();
  while (cell < end) {
    const Cell* runEnd = end;
    if (useColour_) {
      const std::uint8_t attribute = cell->attribute;
      if (attribute != inForce_) {
        const bool blinking = inForce_ >= 0 && (inForce_ & blinkBit) != 0;
        const HeldCode& code = codes[attribute + (blinking ? 256 : 0)];
        std::memcpy(at, code.bytes.data(), code.bytes.size());
        at += code.size;
        inForce_ = attribute;
      }
      runEnd = endOfRun(cell + 1, end, attribute);
    }
    for (; cell < runEnd; ++cell) {
      const Utf8Glyph& glyph = utf8Glyphs[cell->character];
      std::memcpy(at, glyph.bytes.data(), glyph.bytes.size());
      at += glyph.size;
    }
  }
  out.setEnd(at);
}

void CellWriter::resetColours(TextBlock& out) {
  if (inForce_ < 0) return;
  out.append(reset_);
  inForce_ = -1;
}

}  // namespace tintwell
