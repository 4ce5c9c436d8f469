// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace tintwell {

// The valid UTF-8 sequence that starts at `at`, with `available` bytes there (at
// least one): its length and code point; length 0 when it is not one (a stray or
// missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF, or a
// sequence the available bytes cut short). The program's one decoder: messages and
// the conversion to code page 437 both read characters with it.
struct DecodedCharacter {
  std::size_t length = 0;
  char32_t codePoint = 0;
};

inline DecodedCharacter decodeUtf8(const unsigned char* at, std::size_t available) {
  const unsigned lead = at[0];
  if (lead < 0x80) return {1, lead};
  const std::size_t length = lead < 0xC2   ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  if (length == 0 || length > available) return {};
  // The second byte's range rules out the overlong forms, the surrogates and what
  // lies past U+10FFFF.
  const unsigned second = at[1];
  const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (second < low || second > high) return {};
  char32_t codePoint = (lead & (0x7Fu >> length)) << 6 | (second & 0x3F);
  for (std::size_t i = 2; i < length; ++i) {
    const unsigned next = at[i];
    if ((next & 0xC0) != 0x80) return {};
    codePoint = codePoint << 6 | (next & 0x3F);
  }
  return {length, codePoint};
}

inline DecodedCharacter decodeUtf8(std::string_view bytes) {
  return decodeUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace tintwell
