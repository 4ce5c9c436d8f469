// SPDX-License-Identifier: MIT
#include "platform/cell_text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/ansi_colours.h"
#include "platform/cp437.h"

namespace tintwell {
namespace {

constexpr std::uint8_t blinkBit = 0x80;
constexpr unsigned foregroundBits = 0x0F;
constexpr unsigned backgroundBits = 0x70;
// The colours in force when they are the terminal's own: no attribute's.
constexpr unsigned terminalsOwn = 0x100;

// The room a cell may take: a colour code (of at most 11 bytes, put with moves that
// store 16) and its glyph, copied whole.
constexpr std::size_t mostBytesPerCell = 16 + sizeof(Utf8Glyph::bytes);

// The parameters of each foreground (3x, or 9x for the bright ones) and background
// (4x), each with its separator, in the ANSI order of the CGA colours.
constexpr std::array<std::array<char, 4>, 16> foregroundParameters = [] {
  std::array<std::array<char, 4>, 16> parameters{};
  for (std::size_t colour = 0; colour < parameters.size(); ++colour)
    parameters[colour] = {colour < 8 ? '3' : '9', static_cast<char>('0' + ansiOfCga[colour % 8]),
                          ';', '\0'};
  return parameters;
}();
constexpr std::array<std::array<char, 4>, 8> backgroundParameters = [] {
  std::array<std::array<char, 4>, 8> parameters{};
  for (std::size_t colour = 0; colour < parameters.size(); ++colour)
    parameters[colour] = {'4', static_cast<char>('0' + ansiOfCga[colour]), ';', '\0'};
  return parameters;
}();

// The shortest code that takes the terminal from the colours `inForce` (an
// attribute, or terminalsOwn) to `attribute`, at `to`, which has room for 16 bytes:
// blink switched off, the foreground, the background and blink switched on, each
// only where it changes (all but blink from the terminal's own colours). Gives its
// end.
char* putColourCode(char* to, unsigned inForce, std::uint8_t attribute) {
  const bool fromOwn = inForce == terminalsOwn;
  const unsigned changed = fromOwn ? 0x7Fu | (attribute & blinkBit) : inForce ^ attribute;
  const bool blink = (attribute & blinkBit) != 0;
  to[0] = '\x1b';
  to[1] = '[';
  char* at = to + 2;
  const bool blinkOff = (changed & blinkBit) != 0 && !blink;
  std::memcpy(at, "25;", 3);
  at += blinkOff ? 3 : 0;
  std::memcpy(at, foregroundParameters[attribute & foregroundBits].data(), 4);
  at += (changed & foregroundBits) != 0 ? 3 : 0;
  std::memcpy(at, backgroundParameters[(attribute & backgroundBits) >> 4].data(), 4);
  at += (changed & backgroundBits) != 0 ? 3 : 0;
  std::memcpy(at, "5;", 2);
  at += (changed & blinkBit) != 0 && blink ? 2 : 0;
  at[-1] = 'm';
  return at;
}

// The glyph of `cell` at `at`, copied whole; gives its end.
[[gnu::always_inline]] inline char* putGlyph(char* at, const Cell& cell) {
  const Utf8Glyph& glyph = utf8Glyphs[cell.character];
  std::memcpy(at, glyph.bytes.data(), glyph.bytes.size());
  return at + glyph.size;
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

std::string colourCode(int inForce, std::uint8_t attribute) {
  char code[16];
  char* end =
      putColourCode(code, inForce < 0 ? terminalsOwn : static_cast<unsigned>(inForce), attribute);
  return std::string(code, static_cast<std::size_t>(end - code));
}

CellWriter::CellWriter(bool useColour, std::string resetAttributes)
    : useColour_(useColour), reset_(std::move(resetAttributes)) {}

// A cell at a time: its glyph, behind a code where its colours are not those in
// force. A code is rare beside the glyphs: its test is the one branch of the loop.
void CellWriter::write(TextBlock& out, std::span<const Cell> cells) {
  char* at = out.room(cells.size() * mostBytesPerCell);
  if (!useColour_) {
    for (const Cell& cell : cells) at = putGlyph(at, cell);
    out.setEnd(at);
    return;
  }
  unsigned inForce = inForce_ < 0 ? terminalsOwn : static_cast<unsigned>(inForce_);
  for (const Cell& cell : cells) {
    if (cell.attribute != inForce) [[unlikely]] {
      at = putColourCode(at, inForce, cell.attribute);
      inForce = cell.attribute;
    }
    at = putGlyph(at, cell);
  }
  inForce_ = inForce == terminalsOwn ? -1 : static_cast<int>(inForce);
  out.setEnd(at);
}

void CellWriter::resetColours(TextBlock& out) {
  if (inForce_ < 0) return;
  out.append(reset_);
  inForce_ = -1;
}

}  // namespace tintwell
