// SPDX-License-Identifier: MIT
#include "convert/utf8_to_cp437.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "convert/cp437_encoding_table.h"

namespace tintwell {
namespace {

constexpr std::string_view unmappedForm = "?";
constexpr std::uint64_t highBits = 0x8080808080808080;

// The first byte at or after `from` above 0x7F, or `end`. Eight bytes at a time.
const unsigned char* skipAscii(const unsigned char* from, const unsigned char* end) {
  for (std::uint64_t word; end - from >= 8; from += 8) {
    std::memcpy(&word, from, sizeof word);
    if (word & highBits) break;
  }
  while (from != end && *from < 0x80) ++from;
  return from;
}

// The range the second byte of a sequence must lie in, by its lead byte.
struct SecondByteRange {
  unsigned char low;
  unsigned char high;
};

SecondByteRange secondByteRange(unsigned char lead) {
  switch (lead) {
    case 0xE0:
      return {0xA0, 0xBF};  // shorter forms are overlong
    case 0xED:
      return {0x80, 0x9F};  // above are the surrogates
    case 0xF0:
      return {0x90, 0xBF};
    case 0xF4:
      return {0x80, 0x8F};  // above is past U+10FFFF
    default:
      return {0x80, 0xBF};
  }
}

// The number of bytes of a sequence with this lead byte; 0: it leads none.
int sequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// One sequence at `from`: its length and character, or how many of its bytes are
// well-formed before it breaks off (`length` 0), or that the input ends inside it.
struct Sequence {
  int length = 0;      // 0: malformed
  int wellFormed = 1;  // of a malformed sequence: the bytes to copy through
  bool cutShort = false;
  char32_t codePoint = 0;
};

Sequence readSequence(const unsigned char* from, const unsigned char* end) {
  const int length = sequenceLength(*from);
  Sequence sequence;
  if (length == 0) return sequence;
  const SecondByteRange second = secondByteRange(*from);
  char32_t codePoint = *from & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (from + i == end) {
      sequence.wellFormed = i;
      sequence.cutShort = true;
      return sequence;
    }
    const unsigned char byte = from[i];
    const bool fits = i == 1 ? byte >= second.low && byte <= second.high : (byte & 0xC0) == 0x80;
    if (!fits) {
      sequence.wellFormed = i;
      return sequence;
    }
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  sequence.length = length;
  sequence.codePoint = codePoint;
  return sequence;
}

}  // namespace

std::string_view cp437FormOf(char32_t codePoint) {
  const auto found = std::lower_bound(
      cp437Forms.begin(), cp437Forms.end(), codePoint,
      [](const Cp437Form& form, char32_t wanted) { return form.codePoint < wanted; });
  if (found == cp437Forms.end() || found->codePoint != codePoint) return unmappedForm;
  return {found->bytes, found->size};
}

Cp437Conversion appendCp437(std::string_view text, std::string& out, bool more) {
  const auto* const start = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = start + text.size();
  Cp437Conversion conversion;
  const auto* from = start;
  while (from != end) {
    const auto* ascii = skipAscii(from, end);
    out.append(reinterpret_cast<const char*>(from), static_cast<std::size_t>(ascii - from));
    from = ascii;
    if (from == end) break;
    const Sequence sequence = readSequence(from, end);
    if (sequence.length != 0) {
      const std::string_view form = cp437FormOf(sequence.codePoint);
      if (form.data() == unmappedForm.data()) ++conversion.unmapped;
      out += form;
      from += sequence.length;
      continue;
    }
    if (sequence.cutShort && more) break;
    out.append(reinterpret_cast<const char*>(from), static_cast<std::size_t>(sequence.wellFormed));
    conversion.malformed += static_cast<std::size_t>(sequence.wellFormed);
    from += sequence.wellFormed;
  }
  conversion.consumed = static_cast<std::size_t>(from - start);
  return conversion;
}

}  // namespace tintwell
