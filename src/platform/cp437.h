// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tintwell {

// A glyph in UTF-8: `size` bytes (1 to 3) of `bytes`, which always holds 4, so a
// loop may copy them whole and move on by the size.
struct Utf8Glyph {
  std::array<char, 4> bytes;
  std::uint8_t size;
};

// The UTF-8 glyph of every screen byte, made once.
extern const std::array<Utf8Glyph, 256> utf8Glyphs;

// Appends the code page 437 glyph of a screen byte in UTF-8, control bytes
// included: no byte maps to a control character, so no text can steer the terminal.
void appendGlyph(std::string& out, std::uint8_t byte);

}  // namespace tintwell
