#pragma once

#include <cstdint>
#include <string>

namespace tintwell {

// The code page 437 glyph of a screen byte, control bytes included: no byte maps
// to a control character, so no text can steer the terminal.
char16_t cp437CodePoint(std::uint8_t byte);

// Appends the glyph of the byte in UTF-8.
void appendGlyph(std::string& out, std::uint8_t byte);

}  // namespace tintwell
