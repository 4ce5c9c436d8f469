// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/utf8.h"

namespace tintwell {

// Characters that a terminal shows as nothing, or that move or reorder the text
// around them: in a message each of their bytes is written out instead.
struct CodePointRange {
  char32_t first;
  char32_t last;
};
inline constexpr std::array<CodePointRange, 19> invisibleCharacters{{
    {0x0080, 0x009F},     // the C1 controls, such as U+009B (a one-byte CSI)
    {0x00AD, 0x00AD},     // soft hyphen
    {0x034F, 0x034F},     // combining grapheme joiner
    {0x061C, 0x061C},     // Arabic letter mark
    {0x115F, 0x1160},     // Hangul fillers
    {0x17B4, 0x17B5},     // Khmer inherent vowels
    {0x180B, 0x180F},     // Mongolian selectors and vowel separator
    {0x200B, 0x200F},     // zero-width space, joiners, direction marks
    {0x2028, 0x202E},     // line and paragraph separators, direction embeddings
    {0x2060, 0x206F},     // word joiner, invisible operators, direction isolates
    {0x3164, 0x3164},     // Hangul filler
    {0xFE00, 0xFE0F},     // variation selectors
    {0xFEFF, 0xFEFF},     // zero-width no-break space: the byte-order mark
    {0xFFA0, 0xFFA0},     // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},     // interlinear annotation
    {0x1BCA0, 0x1BCA3},   // shorthand format controls
    {0x1D173, 0x1D17A},   // musical format controls
    {0xE0000, 0xE0FFF},   // tags and more variation selectors
    {0xF0000, 0x10FFFF},  // private use planes: nothing a terminal can show
}};

inline bool showsAsItself(char32_t codePoint) {
  if (codePoint < 0x20 || codePoint == 0x7F) return false;
  for (const CodePointRange& range : invisibleCharacters)
    if (codePoint >= range.first && codePoint <= range.last) return false;
  return true;
}

// The bytes as a message shows them: every character that shows as itself stays,
// every other byte (controls, bytes of invalid UTF-8, invisible characters) is
// written \xNN, so that a message is one line and never moves the cursor, changes
// colours or hides a part of a name.
inline std::string shownBytes(std::string_view bytes) {
  constexpr char digits[] = "0123456789abcdef";
  std::string shown;
  while (!bytes.empty()) {
    DecodedCharacter character = decodeUtf8(bytes);
    if (character.length > 0 && showsAsItself(character.codePoint)) {
      shown.append(bytes.substr(0, character.length));
      bytes.remove_prefix(character.length);
      continue;
    }
    const std::size_t count = character.length > 0 ? character.length : 1;
    for (std::size_t i = 0; i < count; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      ((shown += "\\x") += digits[byte >> 4]) += digits[byte & 0xF];
    }
    bytes.remove_prefix(count);
  }
  return shown;
}

}  // namespace tintwell
