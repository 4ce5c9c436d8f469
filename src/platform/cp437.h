// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace tintwell {

// Appends the code page 437 glyph of a screen byte in UTF-8, control bytes
// included: no byte maps to a control character, so no text can steer the terminal.
void appendGlyph(std::string& out, std::uint8_t byte);

}  // namespace tintwell
