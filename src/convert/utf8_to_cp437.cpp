// SPDX-License-Identifier: MIT
#include "convert/utf8_to_cp437.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "convert/cp437_encoding_table.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tintwell {
namespace {

constexpr std::uint64_t highBits = 0x8080808080808080;
// The most bytes a character's form has; a byte copied through is one.
constexpr std::size_t widestForm = 3;
static_assert(widestForm <= 3, "cp437Capacity allows three bytes for a two-byte sequence");

// The form of one character in a page of 256: its bytes, how many, and whether it
// is the '?' of a character without a form.
struct FormCell {
  char bytes[3] = {'?', 0, 0};
  std::uint8_t size = 1;
  bool unmapped = true;
};

using FormPage = std::array<FormCell, 256>;

// The pages of the Basic Multilingual Plane that hold a character with a form.
constexpr std::size_t pageCount = [] {
  std::array<bool, 256> used{};
  for (const Cp437Form& form : cp437Forms) used[form.codePoint >> 8] = true;
  std::size_t count = 0;
  for (bool page : used) count += page;
  return count;
}();

// The table as pages, so that a character is found with two lookups and no branch:
// `pageOf` holds the index of a character's page in `pages`, where page 0 is all
// '?', the page of every character outside the others.
struct FormPages {
  std::array<std::uint8_t, 256> pageOf{};
  std::array<FormPage, pageCount + 1> pages{};
};

constexpr FormPages formPages = [] {
  static_assert(cp437Forms.back().codePoint < 0x10000, "the table holds the BMP only");
  FormPages table;
  for (FormPage& page : table.pages) page.fill(FormCell{{'?', 0, 0}, 1, true});
  std::uint8_t next = 0;
  for (const Cp437Form& form : cp437Forms) {
    std::uint8_t& page = table.pageOf[form.codePoint >> 8];
    if (page == 0) page = ++next;
    FormCell& cell = table.pages[page][form.codePoint & 0xFF];
    for (int i = 0; i < 3; ++i) cell.bytes[i] = form.bytes[i];
    cell.size = form.size;
    cell.unmapped = false;
  }
  return table;
}();

const FormCell& formCellOf(char32_t codePoint) {
  const std::uint8_t page = codePoint < 0x10000 ? formPages.pageOf[codePoint >> 8 & 0xFF] : 0;
  return formPages.pages[page][codePoint & 0xFF];
}

// Copies the ASCII bytes from `from` to `to` up to the first byte above 0x7F (or
// `end`), and gives where that stopped in both. Eight bytes at a time, each word
// stored whole: `to` has room for eight bytes past what the text can give.
struct Copied {
  const unsigned char* from;
  char* to;
};

Copied copyAscii(const unsigned char* from, const unsigned char* end, char* to) {
  std::uint64_t word;
  while (end - from >= 8) {
    std::memcpy(&word, from, sizeof word);
    std::memcpy(to, &word, sizeof word);
    if (const std::uint64_t high = word & highBits) {
      if constexpr (std::endian::native == std::endian::little) {
        const int ascii = std::countr_zero(high) / 8;
        return {from + ascii, to + ascii};
      }
      break;
    }
    from += 8;
    to += 8;
  }
  while (from != end && *from < 0x80) *to++ = static_cast<char>(*from++);
  return {from, to};
}

// The range the second byte of a sequence must lie in, by its lead byte.
struct SecondByteRange {
  unsigned char low;
  unsigned char high;
};

constexpr SecondByteRange secondByteRange(unsigned char lead) {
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

// The second bytes a lead of a two- or three-byte sequence takes, by lead byte;
// none for any other byte.
struct SecondByteRanges {
  std::array<SecondByteRange, 256> ranges{};
};

constexpr SecondByteRanges secondBytes = [] {
  SecondByteRanges table;
  for (int lead = 0; lead < 256; ++lead) table.ranges[lead] = {0xFF, 0x00};
  for (int lead = 0xC2; lead <= 0xEF; ++lead)
    table.ranges[lead] = secondByteRange(static_cast<unsigned char>(lead));
  return table;
}();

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
  const FormCell& cell = formCellOf(codePoint);
  return {cell.bytes, cell.size};
}

Cp437Conversion convertToCp437(std::string_view text, char* out, bool more) {
  const auto* const start = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = start + text.size();
  char* to = out;
  Cp437Conversion conversion;
  const auto* from = start;
  while (from != end) {
    const Copied ascii = copyAscii(from, end, to);
    from = ascii.from;
    to = ascii.to;
    if (from == end) break;
    conversion.ascii = false;
    // Most characters outside ASCII take two or three bytes: decoded without a
    // branch on which, when three more bytes are there to look at.
    if (end - from >= 3) {
      const unsigned lead = from[0];
      const unsigned second = from[1];
      const unsigned third = from[2];
      const bool three = lead >= 0xE0;
      const bool valid = (lead >= 0xC2) & (lead <= 0xEF) & ((second & 0xC0) == 0x80) &
                         (!three | ((third & 0xC0) == 0x80)) & ((lead != 0xE0) | (second >= 0xA0)) &
                         ((lead != 0xED) | (second < 0xA0));
      if (valid) {
        const char32_t two = (lead & 0x1F) << 6 | (second & 0x3F);
        const char32_t longer = (lead & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F);
        const FormCell& cell = formCellOf(three ? longer : two);
        conversion.unmapped += cell.unmapped;
        std::memcpy(to, cell.bytes, widestForm);
        to += cell.size;
        from += 2 + three;
        continue;
      }
    }
    const Sequence sequence = readSequence(from, end);
    if (sequence.length != 0) {
      const FormCell& cell = formCellOf(sequence.codePoint);
      conversion.unmapped += cell.unmapped;
      std::memcpy(to, cell.bytes, widestForm);
      to += cell.size;
      from += sequence.length;
      continue;
    }
    if (sequence.cutShort && more) break;
    std::memcpy(to, from, static_cast<std::size_t>(sequence.wellFormed));
    to += sequence.wellFormed;
    conversion.malformed += static_cast<std::size_t>(sequence.wellFormed);
    from += sequence.wellFormed;
  }
  conversion.consumed = static_cast<std::size_t>(from - start);
  conversion.written = static_cast<std::size_t>(to - out);
  return conversion;
}

namespace {

// One bit a byte for the 64 bytes from `base` (all 64 are read): the bytes above
// 0x7F, and among them the continuation bytes (10xxxxxx). Only those before `end`
// count.
struct HighBytes {
  std::uint64_t high = 0;
  std::uint64_t continuation = 0;
};

HighBytes highBytesOf64(const unsigned char* base, const unsigned char* end) {
  HighBytes found;
#if defined(__SSE2__)
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + 16 * part));
    // As signed bytes, 0x80-0xBF are those below -64.
    const __m128i continuation = _mm_cmplt_epi8(bytes, _mm_set1_epi8(-64));
    found.high |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(bytes))} << 16 * part;
    found.continuation |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(continuation))}
                          << 16 * part;
  }
#else
  constexpr std::uint64_t gather = 0x0102040810204080;  // each byte's top bit to the top byte
  for (int word = 0; word < 8; ++word) {
    std::uint64_t bytes;
    std::memcpy(&bytes, base + 8 * word, sizeof bytes);
    if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
    const std::uint64_t high = bytes & highBits;
    const std::uint64_t continuation = high & ~(bytes << 1);
    found.high |= ((high >> 7) * gather >> 56) << (8 * word);
    found.continuation |= ((continuation >> 7) * gather >> 56) << (8 * word);
  }
#endif
  const std::ptrdiff_t count = end - base;
  if (count < 64) {
    const std::uint64_t inside = (std::uint64_t{1} << count) - 1;
    found.high &= inside;
    found.continuation &= inside;
  }
  return found;
}

// Copies `count` bytes 32 at a time, reaching up to 31 past them on both sides: one
// move for nearly every run of ASCII between two other characters.
inline void copyInThirtyTwos(char* to, const unsigned char* from, std::ptrdiff_t count) {
  std::memcpy(to, from, 32);
  for (std::ptrdiff_t at = 32; at < count; at += 32) std::memcpy(to + at, from + at, 32);
}

}  // namespace

Cp437Conversion convertPaddedToCp437(std::string_view text, char* out) {
  const auto* const start = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = start + text.size();
  char* to = out;
  Cp437Conversion conversion;
  const auto* from = start;
  bool wellFormed = true;
  while (from < end) {
    const auto* const base = from;
    const HighBytes found = highBytesOf64(base, end);
    conversion.ascii &= found.high == 0;
    // The sequences are walked from lead byte to lead byte, as the window's bits
    // place them; whether each is a well-formed one of two or three bytes, and every
    // continuation byte one of them, is checked after the walk. Anything else (a
    // four-byte sequence, bytes that are not UTF-8) has the line done again the
    // careful way.
    std::uint64_t expected = 0;
    for (std::uint64_t leads = found.high & ~found.continuation; leads != 0; leads &= leads - 1) {
      const int offset = std::countr_zero(leads);
      const auto* const at = base + offset;
      if (at < from) {  // inside the sequence before it: that one is broken
        wellFormed = false;
        continue;
      }
      copyInThirtyTwos(to, from, at - from);
      to += at - from;
      const unsigned lead = at[0];
      const unsigned second = at[1];
      const unsigned third = at[2];
      const bool three = lead >= 0xE0;
      const SecondByteRange range = secondBytes.ranges[lead];
      wellFormed &= (second >= range.low) & (second <= range.high) &
                    (!three | ((third & 0xC0) == 0x80)) & (end - at >= 2 + three);
      expected |= (std::uint64_t{2} | std::uint64_t{three} << 2) << offset;
      // Chosen by masks: which of the two it is varies from one character to the next.
      const char32_t two = (lead & 0x1F) << 6 | (second & 0x3F);
      const char32_t longer = (lead & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F);
      const char32_t pick = 0 - static_cast<char32_t>(three);
      const char32_t codePoint = (two & ~pick) | (longer & pick);  // below 0x10000
      const FormCell& cell = formPages.pages[formPages.pageOf[codePoint >> 8]][codePoint & 0xFF];
      conversion.unmapped += cell.unmapped;
      std::memcpy(to, cell.bytes, widestForm);
      to += cell.size;
      from = at + 2 + three;
    }
    wellFormed &= found.continuation == (expected & found.high);
    const auto* const windowEnd = end - base > 64 ? base + 64 : end;
    if (from < windowEnd) {
      copyInThirtyTwos(to, from, windowEnd - from);
      to += windowEnd - from;
      from = windowEnd;
    }
  }
  if (!wellFormed) return convertToCp437(text, out);
  conversion.consumed = text.size();
  conversion.written = static_cast<std::size_t>(to - out);
  return conversion;
}

Cp437Conversion appendCp437(std::string_view text, std::string& out, bool more) {
  const std::size_t held = out.size();
  out.resize(held + cp437Capacity(text.size()));
  const Cp437Conversion conversion = convertToCp437(text, out.data() + held, more);
  out.resize(held + conversion.written);
  return conversion;
}

}  // namespace tintwell
