// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tintwell {

// The mark an editor may put at the start of a UTF-8 file; a bulletin's is dropped.
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// What a conversion took and what it could not write faithfully.
struct Cp437Conversion {
  std::size_t consumed = 0;   // bytes of the input taken
  std::size_t unmapped = 0;   // characters without a form, written as '?'
  std::size_t malformed = 0;  // bytes that are not UTF-8, copied as they are
};

// Appends UTF-8 `text` to `out` in code page 437. ASCII bytes, control bytes
// included, are copied as they are. Every other character becomes its form from the
// table, or '?': never a byte 0x00-0x1F or 0x7F, which are control codes on a board.
// A byte that does not begin or continue a well-formed sequence is copied as it is
// and counted (the text may be code page 437 already). With `more`, a sequence cut
// short by the end of `text` is left unconsumed for the next call, which gets it
// again with what follows; without it, it is not UTF-8.
Cp437Conversion appendCp437(std::string_view text, std::string& out, bool more = false);

// The bytes one character outside ASCII is written as: its form, or "?".
std::string_view cp437FormOf(char32_t codePoint);

// Whether any byte of `text` is above 0x7F. Eight bytes at a time: it is asked of
// every plain line of a UTF-8 bulletin.
inline bool hasNonAscii(std::string_view text) {
  constexpr std::uint64_t highBits = 0x8080808080808080;
  const char* from = text.data();
  const char* const end = from + text.size();
  for (std::uint64_t word; end - from >= 8; from += 8) {
    std::memcpy(&word, from, sizeof word);
    if (word & highBits) return true;
  }
  for (; from != end; ++from)
    if (static_cast<unsigned char>(*from) >= 0x80) return true;
  return false;
}

}  // namespace tintwell
