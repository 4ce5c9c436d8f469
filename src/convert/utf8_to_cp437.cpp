// SPDX-License-Identifier: MIT
#include "convert/utf8_to_cp437.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "convert/block_scan.h"
#include "convert/cp437_encoding_table.h"
#include "core/utf8.h"

namespace tintwell {
namespace {

constexpr std::uint64_t highBits = 0x8080808080808080;

// The form of one character in four bytes: up to three bytes of it, then its size
// and what it is. A cell is stored whole, four bytes, and the output moves on by
// its size.
constexpr std::uint8_t sizeBits = 0x03;
constexpr std::uint8_t unmappedBit = 0x04;  // no form: the '?'
constexpr std::uint8_t markBit = 0x08;      // a combining mark: composed or dropped
// No character of two or three bytes: what an overlong form or a surrogate would
// decode to, which the fast way leaves to the careful one.
constexpr std::uint8_t noCharacterBit = 0x10;
// A character of two bytes: as three, an overlong form.
constexpr std::uint8_t twoByteBit = 0x20;
struct FormCell {
  char bytes[3] = {'?', 0, 0};
  std::uint8_t facts = 1 | unmappedBit;

  std::size_t size() const { return facts & sizeBits; }
  bool unmapped() const { return (facts & unmappedBit) != 0; }
  bool mark() const { return (facts & markBit) != 0; }
};
static_assert(sizeof(FormCell) == 4);

constexpr FormCell cellOf(const Cp437Form& form) {
  FormCell cell;
  for (int i = 0; i < 3; ++i) cell.bytes[i] = form.bytes[i];
  cell.facts = static_cast<std::uint8_t>(form.size | (form.mark ? markBit : 0));
  return cell;
}

constexpr std::size_t planeSize = 0x10000;

// Where a character of the Basic Multilingual Plane has its cell: the bits its
// sequence's bytes give, in their order: bits 12-15 (the lead's four) at bit 0,
// bits 6-11 (the middle byte's six) at bit 4, and bits 0-5 (the last byte's six)
// at bit 10.
constexpr std::uint32_t cellIndex(char32_t codePoint) {
  return (codePoint >> 12 & 0x0F) | (codePoint >> 6 & 0x3F) << 4 | (codePoint & 0x3F) << 10;
}
constexpr char32_t codePointOfCell(std::uint32_t index) {
  return (index & 0x0F) << 12 | (index >> 4 & 0x3F) << 6 | (index >> 10 & 0x3F);
}

// The bits of a sequence of three bytes that name its cell, the lead in the low
// byte of `framed`. A two-byte sequence shifted up a byte reads as three whose lead
// has no bits (its own five bits stand where a continuation byte's six would, the
// sixth being 0), so it finds its character's cell too.
constexpr std::uint32_t sequenceBits = 0x3F3F0F;
// Those bits gathered, a few steps.
constexpr std::uint32_t sequenceCell(std::uint32_t framed) {
  return (framed & 0x0F) | (framed >> 4 & 0x3F0) | (framed >> 6 & 0xFC00);
}
// The same gather, a bit at a time: what the machine's instruction for it does.
constexpr std::uint32_t gatheredBits(std::uint32_t value, std::uint32_t mask) {
  std::uint32_t gathered = 0;
  int place = 0;
  for (int bit = 0; bit < 32; ++bit)
    if ((mask >> bit & 1) != 0) gathered |= (value >> bit & 1) << place++;
  return gathered;
}

// Both ways take each bit to the same place (and so every value, since each takes
// every bit by itself).
constexpr bool gathersAgree() {
  for (int bit = 0; bit < 32; ++bit)
    if (gatheredBits(std::uint32_t{1} << bit, sequenceBits) !=
        sequenceCell(std::uint32_t{1} << bit))
      return false;
  return true;
}
static_assert(gathersAgree());

// Every character of two or three bytes finds its cell, and every cell names one.
constexpr bool cellsAgree() {
  for (char32_t codePoint = 0x80; codePoint < 0x10000; ++codePoint) {
    const std::uint32_t framed =
        codePoint < 0x800 ? (0xC0 | codePoint >> 6) << 8 | (0x80 | (codePoint & 0x3F)) << 16
                          : (0xE0 | codePoint >> 12) | (0x80 | (codePoint >> 6 & 0x3F)) << 8 |
                                (0x80 | (codePoint & 0x3F)) << 16;
    if (sequenceCell(framed) != cellIndex(codePoint) ||
        codePointOfCell(cellIndex(codePoint)) != codePoint)
      return false;
  }
  return true;
}
static_assert(cellsAgree());

// One lookup for any sequence of two or three bytes: every character of the Basic
// Multilingual Plane, and marks where a sequence is none (the overlong forms of
// two bytes and the surrogates) and where it is none as three (the characters of
// two bytes). 256 KB, made on first use.
struct FormPlane {
  std::array<FormCell, planeSize> cells{};
  FormPlane() {
    for (const Cp437Form& form : cp437Forms)
      if (form.codePoint < planeSize) cells[cellIndex(form.codePoint)] = cellOf(form);
    for (char32_t shortForm = 0; shortForm < 0x800; ++shortForm)
      cells[cellIndex(shortForm)].facts |= twoByteBit;
    for (char32_t ascii = 0; ascii < 0x80; ++ascii) cells[cellIndex(ascii)].facts |= noCharacterBit;
    for (char32_t surrogate = 0xD800; surrogate <= 0xDFFF; ++surrogate)
      cells[cellIndex(surrogate)].facts |= noCharacterBit;
  }
};

const FormCell* formPlane() {
  static const std::unique_ptr<const FormPlane> plane = std::make_unique<const FormPlane>();
  return plane->cells.data();
}

// A character past the plane (the four-byte ones), from the table itself.
FormCell formBeyondPlane(char32_t codePoint) {
  const auto* found = std::lower_bound(
      cp437Forms.begin(), cp437Forms.end(), codePoint,
      [](const Cp437Form& form, char32_t wanted) { return form.codePoint < wanted; });
  if (found == cp437Forms.end() || found->codePoint != codePoint) return {};
  return cellOf(*found);
}

FormCell formOf(const FormCell* plane, char32_t codePoint) {
  return codePoint < planeSize ? plane[cellIndex(codePoint)] : formBeyondPlane(codePoint);
}

// The character a letter and a mark after it compose into, where that has a better
// form than the letter; 0 when there is none.
char32_t composed(char32_t base, char32_t mark) {
  const auto* found = std::lower_bound(
      cp437Compositions.begin(), cp437Compositions.end(), Cp437Composition{base, mark, 0},
      [](const Cp437Composition& a, const Cp437Composition& b) {
        return a.base < b.base || (a.base == b.base && a.mark < b.mark);
      });
  if (found == cp437Compositions.end() || found->base != base || found->mark != mark) return 0;
  return found->composed;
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

// Writes a cell's form at `to` and gives the end of it; counts a '?'.
inline char* putForm(char* to, const FormCell& cell, char32_t codePoint,
                     Cp437Conversion& conversion) {
  if (cell.unmapped() && conversion.unmapped++ == 0) conversion.firstUnmapped = codePoint;
  std::memcpy(to, cell.bytes, 3);
  return to + cell.size();
}

}  // namespace

Cp437Conversion convertToCp437(std::string_view text, char* out) {
  const auto* from = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = from + text.size();
  const FormCell* plane = nullptr;
  char* to = out;
  Cp437Conversion conversion;
  // The character written last and where its form begins, for a mark after it.
  char32_t previous = 0;
  char* previousAt = nullptr;
  while (from != end) {
    const Copied ascii = copyAscii(from, end, to);
    if (ascii.to != to) {
      previous = ascii.from[-1];
      previousAt = ascii.to - 1;
    }
    from = ascii.from;
    to = ascii.to;
    if (from == end) break;
    conversion.ascii = false;
    if (!plane) plane = formPlane();
    const DecodedCharacter character = decodeUtf8(from, static_cast<std::size_t>(end - from));
    if (character.length == 0) {
      *to++ = static_cast<char>(*from++);
      ++conversion.malformed;
      previous = 0;
      continue;
    }
    from += character.length;
    const FormCell cell = formOf(plane, character.codePoint);
    if (cell.mark()) {
      // The letter and its mark as one character, when that has a better form; a
      // mark that composes into none is dropped after its letter.
      if (const char32_t both = previous != 0 ? composed(previous, character.codePoint) : 0) {
        to = putForm(previousAt, formOf(plane, both), both, conversion);
        previous = both;
      }
      continue;
    }
    previousAt = to;
    previous = character.codePoint;
    to = putForm(to, cell, character.codePoint, conversion);
  }
  conversion.written = static_cast<std::size_t>(to - out);
  return conversion;
}

namespace {

// One bit a byte for 64 bytes: the bytes above 0x7F, among them the continuation
// bytes (10xxxxxx), and among the leads those of three bytes or more (0xE0-0xFF)
// and those that lead no sequence of two or three (0xF0-0xFF), where other bytes
// may be marked too; with `lineEnds`, the stop bytes (NUL, LF, CR, 0x1A).
struct HighBytes {
  std::uint64_t high = 0;
  std::uint64_t continuation = 0;
  std::uint64_t longLeads = 0;
  std::uint64_t beyond = 0;
  std::uint64_t stops = 0;
};

// The masks a word at a time, by the bits of each byte.
struct PortableHighBytes {
  static void copy32(char* to, const unsigned char* from) { std::memcpy(to, from, 32); }
  static constexpr std::uint32_t cellOf(std::uint32_t framed) { return sequenceCell(framed); }
  template <bool lineEnds>
  static HighBytes of64(const unsigned char* base) {
    HighBytes found;
    for (int word = 0; word < 8; ++word) {
      std::uint64_t bytes;
      std::memcpy(&bytes, base + 8 * word, sizeof bytes);
      if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
      const std::uint64_t high = bytes & highBits;
      const std::uint64_t longLead = high & bytes << 1 & bytes << 2;
      const int shift = 8 * word;
      found.high |= PortableMask::highBits(high) << shift;
      found.continuation |= PortableMask::highBits(high & ~(bytes << 1)) << shift;
      found.longLeads |= PortableMask::highBits(longLead) << shift;
      found.beyond |= PortableMask::highBits(longLead & bytes << 3) << shift;
      if constexpr (lineEnds) found.stops |= PortableMask::stopsOfWord<true>(bytes) << shift;
    }
    return found;
  }
  static std::uint64_t suspectLeads(const unsigned char* base) {
    constexpr std::uint64_t every = PortableMask::everyByte;
    std::uint64_t found = 0;
    for (int word = 0; word < 8; ++word) {
      std::uint64_t bytes;
      std::memcpy(&bytes, base + 8 * word, sizeof bytes);
      if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
      const std::uint64_t none = PortableMask::nonZeroBytes((bytes & every * 0xFE) ^ every * 0xC0) &
                                 PortableMask::nonZeroBytes(bytes ^ every * 0xE0) &
                                 PortableMask::nonZeroBytes(bytes ^ every * 0xED);
      found |= PortableMask::highBits(~none) << 8 * word;
    }
    return found;
  }
};

#if defined(TINTWELL_SCAN_SSE2)
// 16 bytes at a time; as signed bytes, the continuation bytes are those below -64,
// and the bytes above -33 and -17 are 0xE0-0x7F and 0xF0-0x7F (the leads among
// them are 0xE0-0xFF and 0xF0-0xFF).
struct Sse2HighBytes {
  static void copy32(char* to, const unsigned char* from) { std::memcpy(to, from, 32); }
  static constexpr std::uint32_t cellOf(std::uint32_t framed) { return sequenceCell(framed); }
  template <bool lineEnds>
  static HighBytes of64(const unsigned char* base) {
    HighBytes found;
    for (int part = 0; part < 4; ++part) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + 16 * part));
      const auto maskOf = [](__m128i marks) {
        return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(marks))};
      };
      const int shift = 16 * part;
      const std::uint64_t high = maskOf(bytes);
      found.high |= high << shift;
      found.continuation |= maskOf(_mm_cmplt_epi8(bytes, _mm_set1_epi8(-64))) << shift;
      found.longLeads |= maskOf(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-33))) << shift;
      found.beyond |= maskOf(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-17))) << shift;
      if constexpr (lineEnds) {
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_setzero_si128()),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                         _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x1A))));
        found.stops |= maskOf(stops) << shift;
      }
    }
    return found;
  }
  static std::uint64_t suspectLeads(const unsigned char* base) {
    std::uint64_t found = 0;
    for (int part = 0; part < 4; ++part) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + 16 * part));
      const __m128i suspects =
          _mm_or_si128(_mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(-2)), _mm_set1_epi8(-64)),
                       _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(-32)),
                                    _mm_cmpeq_epi8(bytes, _mm_set1_epi8(-19))));
      found |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(suspects))} << 16 * part;
    }
    return found;
  }
};
#endif

#if defined(TINTWELL_SCAN_AVX2)
// 32 bytes at a time, the same tests, and the stop bytes by the block scan's lookup.
struct Avx2HighBytes {
  static constexpr std::uint32_t cellOf(std::uint32_t framed) { return sequenceCell(framed); }
  __attribute__((target("avx2"))) static void copy32(char* to, const unsigned char* from) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)));
  }
  template <bool lineEnds>
  __attribute__((target("avx2"))) static HighBytes of64(const unsigned char* base) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + 32));
    const auto maskOf = [](__m256i first, __m256i second) __attribute__((target("avx2"))) {
      return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(first))} |
             std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(second))} << 32;
    };
    const __m256i continuationTop = _mm256_set1_epi8(-64);
    const __m256i longLeadBottom = _mm256_set1_epi8(-33);
    const __m256i beyondBottom = _mm256_set1_epi8(-17);
    HighBytes found;
    found.high = maskOf(low, high);
    found.continuation =
        maskOf(_mm256_cmpgt_epi8(continuationTop, low), _mm256_cmpgt_epi8(continuationTop, high));
    found.longLeads =
        maskOf(_mm256_cmpgt_epi8(low, longLeadBottom), _mm256_cmpgt_epi8(high, longLeadBottom));
    found.beyond =
        maskOf(_mm256_cmpgt_epi8(low, beyondBottom), _mm256_cmpgt_epi8(high, beyondBottom));
    if constexpr (lineEnds) {
      const __m256i table = Avx2Mask::table();
      const __m256i lineFeed = _mm256_set1_epi8('\n');
      found.stops =
          maskOf(_mm256_or_si256(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, low), low),
                                 _mm256_cmpeq_epi8(low, lineFeed)),
                 _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, high), high),
                                 _mm256_cmpeq_epi8(high, lineFeed)));
    }
    return found;
  }
  __attribute__((target("avx2"))) static std::uint64_t suspectLeads(const unsigned char* base) {
    const auto suspects = [](const unsigned char* at) __attribute__((target("avx2"))) {
      const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
      const __m256i marks = _mm256_or_si256(
          _mm256_cmpeq_epi8(_mm256_and_si256(bytes, _mm256_set1_epi8(-2)), _mm256_set1_epi8(-64)),
          _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(-32)),
                          _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(-19))));
      return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(marks))};
    };
    return suspects(base) | suspects(base + 32) << 32;
  }
};
// The same with the cell's bits gathered by one instruction, on the machines where
// it is quick (on some it takes a hundred times as long as the few steps).
struct Avx2GatherHighBytes : Avx2HighBytes {
  __attribute__((target("bmi2"))) static std::uint32_t cellOf(std::uint32_t framed) {
    return _pext_u32(framed, sequenceBits);
  }
};
#endif

// Copies `count` bytes 32 at a time, reaching up to 31 past them on both sides: one
// move for nearly every run of ASCII between two other characters (a move of the
// scan's widest registers).
template <class Bytes>
[[gnu::always_inline]] inline void copyInThirtyTwos(char* to, const unsigned char* from,
                                                    std::ptrdiff_t count) {
  Bytes::copy32(to, from);
  for (std::ptrdiff_t at = 32; at < count; at += 32) Bytes::copy32(to + at, from + at);
}

// What the padded walk made of a text: its conversion, where the text ended (with
// `lineEnds`, its first stop byte, or `end`), and whether every character was one
// the walk takes.
struct PaddedWalk {
  Cp437Conversion conversion;
  const unsigned char* textEnd;
  bool plain;
};

// The characters outside ASCII are found 64 bytes at a time, and those of two and
// three bytes are looked up in one flat table. With `lineEnds` the text ends at its
// first stop byte before `end`, found in the same scan. Whether every character met
// is one this way takes (a well-formed one of two or three bytes that is no mark,
// every byte above 0x7F part of one) is told by the masks of each 64 bytes and by
// the cells, gathered in one value: anything else has the text done again by the
// careful way, whose decoder this one agrees with (the tests and the fuzz target
// hold them to it).
template <class Bytes, bool lineEnds>
[[gnu::always_inline]] inline PaddedWalk walkPadded(const unsigned char* const start,
                                                    const unsigned char* end, char* out,
                                                    const FormCell*& plane) {
  char* to = out;
  PaddedWalk walk{{}, end, true};
  Cp437Conversion& conversion = walk.conversion;
  const auto* from = start;
  std::uint64_t broken = 0;
  // The facts of the cells met, those of three-byte sequences a byte higher.
  std::uint32_t factsMet = 0;
  // The continuation bytes the last character of the 64 bytes before calls for
  // past them, at the start of these.
  std::uint64_t calledFor = 0;
  const auto* base = from;
  for (; from < end; base += 64) {
    const HighBytes found = Bytes::template of64<lineEnds>(base);
    // The bytes of the text among the 64: up to `end`, and with `lineEnds` up to
    // the first stop byte, where the text ends.
    const std::ptrdiff_t count = end - base;
    std::uint64_t inside = count < 64 ? (std::uint64_t{1} << count) - 1 : ~std::uint64_t{0};
    const auto* windowEnd = count < 64 ? end : base + 64;
    if constexpr (lineEnds) {
      // Without a branch: whether the text ends here is what the loop asks next.
      const std::uint64_t marks = found.stops | ~inside;
      const int stop = std::countr_zero(marks);  // 64 when there is none
      const std::uint64_t none = 0 - static_cast<std::uint64_t>(stop >> 6);
      inside = ((std::uint64_t{1} << (stop & 63)) - 1) | none;
      windowEnd = base + stop;
      end = none != 0 ? end : windowEnd;
    }
    const std::uint64_t high = found.high & inside;
    const std::uint64_t continuation = found.continuation & inside;
    const std::uint64_t leads = high & ~continuation;
    const std::uint64_t longLeads = found.longLeads & leads;
    conversion.ascii &= high == 0;
    // The table is made on first use: a text of ASCII never needs it.
    if (plane == nullptr && high != 0) plane = formPlane();
    // Every continuation byte is one a lead before it calls for, and each one a lead
    // calls for is there (those past the 64 bytes in the next 64); no lead is of
    // four bytes or none.
    broken |= (continuation ^ (leads << 1 | longLeads << 2 | calledFor)) | (found.beyond & leads);
    calledFor = leads >> 63 | longLeads >> 62;
    for (std::uint64_t rest = leads; rest != 0; rest &= rest - 1) {
      const int offset = std::countr_zero(rest);
      const auto* const at = base + offset;
      if (at < from) continue;  // inside the sequence before it, which is broken
      copyInThirtyTwos<Bytes>(to, from, at - from);
      to += at - from;
      // Two bytes or three, looked up from one word without a branch on which:
      // which it is varies from one character to the next. Two bytes are shifted up
      // a byte to read as three (see sequenceCell); three bytes that give a
      // character of two are an overlong form.
      std::uint32_t word;
      std::memcpy(&word, at, sizeof word);
      if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
      const auto three = static_cast<std::uint32_t>(longLeads >> offset) & 1;
      const std::uint32_t byThree = 8 * three;
      const std::uint32_t framed = (word << 8) >> byThree;
      const std::uint32_t index = Bytes::cellOf(framed);
      // The cell is moved whole, four bytes: its fourth lands past the form, where
      // the next bytes go.
      std::uint32_t cell;
      std::memcpy(&cell, &plane[index], sizeof cell);
      std::memcpy(to, &cell, sizeof cell);
      const std::uint32_t facts =
          std::endian::native == std::endian::little ? cell >> 24 : cell & 0xFF;
      factsMet |= facts << byThree;
      if ((facts & unmappedBit) != 0 && conversion.unmapped++ == 0)
        conversion.firstUnmapped = codePointOfCell(index);
      to += facts & sizeBits;
      from = at + 2 + three;
    }
    // The ASCII bytes after the last character, without a branch on whether there
    // are any (a character may end past the 64 bytes).
    const std::ptrdiff_t tail = std::max<std::ptrdiff_t>(windowEnd - from, 0);
    copyInThirtyTwos<Bytes>(to, from, tail);
    to += tail;
    from += tail;
  }
  // A character that ends the text past its last 64 bytes: the bytes past them.
  if (calledFor != 0) [[unlikely]] {
    const unsigned after = base[0] | base[1] << 8;
    broken |= (after ^ 0x8080) & ((calledFor & 1) * 0xC0 | (calledFor & 2) * 0x6000);
  }
  // A mark, an overlong form and a surrogate are told by the cells.
  constexpr std::uint32_t noneOfTwo = markBit | noCharacterBit;
  broken |= factsMet & (noneOfTwo | (noneOfTwo | twoByteBit) << 8);
  walk.plain = broken == 0 && from == end;
  walk.textEnd = end;
  conversion.written = static_cast<std::size_t>(to - out);
  return walk;
}

// The room a line of `size` bytes may need in the write block behind its prefix:
// its conversion, the 32 bytes a move may reach past it, and the line end.
constexpr std::size_t lineRoomReserve = cp437PaddingWritten + 2 + 9;

// Lines one after another, each walked as above: see convertPaddedLinesToCp437.
template <class Bytes>
[[gnu::always_inline]] inline Cp437LineRun walkLines(const char* from, const char* const end,
                                                     char* to, char* const toEnd,
                                                     std::string_view prefix,
                                                     const Cp437LineLimits& limits) {
  Cp437LineRun run{from, to};
  const FormCell* plane = nullptr;
  // The room in which a line as long as the limits allow always fits: the write
  // block has it for nearly every line, which then needs no division.
  const std::size_t roomForLongest =
      prefix.size() + lineRoomReserve + limits.longestRead + limits.longestRead / 2 + 1;
  for (;;) {
    const auto room = static_cast<std::size_t>(toEnd - to);
    if (room < prefix.size() + lineRoomReserve) break;
    const std::size_t longest =
        room >= roomForLongest
            ? limits.longestRead
            : std::min(limits.longestRead, (room - prefix.size() - lineRoomReserve) * 2 / 3);
    const auto* const start = reinterpret_cast<const unsigned char*>(from);
    const auto* const limit = reinterpret_cast<const unsigned char*>(
        end - from > static_cast<std::ptrdiff_t>(longest) ? from + longest + 1 : end);
    putPaddedPrefix(to, prefix);
    const PaddedWalk walk = walkPadded<Bytes, true>(start, limit, to + prefix.size(), plane);
    if (!walk.plain || walk.textEnd == limit) break;
    const char* const next =
        lineAfter(reinterpret_cast<const char*>(walk.textEnd), end, limits.lineFeedEnds);
    const Cp437Conversion& line = walk.conversion;
    if (!next || line.written > limits.longestWritten) break;
    char* const lineEnd = to + prefix.size() + line.written;
    lineEnd[0] = '\r';
    lineEnd[1] = '\n';
    if (line.unmapped != 0 && run.unmapped == 0) {
      run.firstUnmapped = line.firstUnmapped;
      run.firstUnmappedLine = run.lines;
    }
    run.unmapped += line.unmapped;
    ++run.lines;
    to = lineEnd + 2;
    from = next;
    run.from = from;
    run.to = to;
    if (line.ascii) {
      run.endsAscii = true;
      break;
    }
  }
  return run;
}

template <bool lineEnds>
PaddedWalk walkPortably(const unsigned char* start, const unsigned char* end, char* out) {
  const FormCell* plane = nullptr;
  return walkPadded<PortableHighBytes, lineEnds>(start, end, out, plane);
}
Cp437LineRun walkLinesPortably(const char* from, const char* end, char* to, char* toEnd,
                               std::string_view prefix, const Cp437LineLimits& limits) {
  return walkLines<PortableHighBytes>(from, end, to, toEnd, prefix, limits);
}
#if defined(TINTWELL_SCAN_SSE2)
template <bool lineEnds>
PaddedWalk walkSse2(const unsigned char* start, const unsigned char* end, char* out) {
  const FormCell* plane = nullptr;
  return walkPadded<Sse2HighBytes, lineEnds>(start, end, out, plane);
}
Cp437LineRun walkLinesSse2(const char* from, const char* end, char* to, char* toEnd,
                           std::string_view prefix, const Cp437LineLimits& limits) {
  return walkLines<Sse2HighBytes>(from, end, to, toEnd, prefix, limits);
}
#endif
#if defined(TINTWELL_SCAN_AVX2)
// With the bit instructions every machine with AVX2 has as well; `Bytes` the AVX2
// masks, with the cell's bits gathered by shifts or by one instruction.
template <class Bytes, bool lineEnds>
__attribute__((target("avx2,bmi,bmi2"))) PaddedWalk walkAvx2(const unsigned char* start,
                                                             const unsigned char* end, char* out) {
  const FormCell* plane = nullptr;
  return walkPadded<Bytes, lineEnds>(start, end, out, plane);
}
template <class Bytes>
__attribute__((target("avx2,bmi,bmi2"))) Cp437LineRun walkLinesAvx2(const char* from,
                                                                    const char* end, char* to,
                                                                    char* toEnd,
                                                                    std::string_view prefix,
                                                                    const Cp437LineLimits& limits) {
  return walkLines<Bytes>(from, end, to, toEnd, prefix, limits);
}
bool avx2WalkRuns() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
         __builtin_cpu_supports("bmi2");
}
// Whether the machine gathers bits quickly: every Intel one with AVX2, and AMD's
// from the third Zen (with AVX-512 from the fourth); the first two Zen take
// hundreds of cycles a gather.
bool bitGatherIsQuick() {
  return __builtin_cpu_is("intel") || __builtin_cpu_is("znver3") ||
         (__builtin_cpu_is("amd") && __builtin_cpu_supports("avx512f"));
}
#endif

// Whether the masks of each 64 bytes tell that `block` is UTF-8 text (see
// isUtf8Text): every continuation byte one a lead calls for, each one called for
// there, and no lead that four bytes begin or none. A lead whose sequence may still
// be an overlong form or a surrogate (C0, C1, E0, ED) is left to the careful way, as
// is a four-byte character: false means "not told", and the careful way decides.
template <class Bytes>
[[gnu::always_inline]] inline bool masksTellUtf8(const unsigned char* const start, std::size_t size,
                                                 bool more) {
  std::uint64_t broken = 0;
  std::uint64_t calledFor = 0;
  std::uint64_t cut = 0;  // continuation bytes called for past the block's end
  unsigned char last[64];
  for (std::size_t at = 0; at < size; at += 64) {
    const unsigned char* base = start + at;
    std::uint64_t inside = ~std::uint64_t{0};
    if (size - at < 64) {
      // The last bytes, with NULs after them: ASCII, which a lead does not call for.
      std::memset(last, 0, sizeof last);
      std::memcpy(last, base, size - at);
      base = last;
      inside = (std::uint64_t{1} << (size - at)) - 1;
    }
    const HighBytes found = Bytes::template of64<false>(base);
    if ((found.high | calledFor) == 0) continue;
    const std::uint64_t leads = found.high & ~found.continuation;
    const std::uint64_t longLeads = found.longLeads & leads;
    const std::uint64_t wanted = leads << 1 | longLeads << 2 | calledFor;
    broken |= ((found.continuation ^ wanted) & inside) | (found.beyond & leads) |
              (Bytes::suspectLeads(base) & leads);
    cut |= wanted & ~inside;
    calledFor = leads >> 63 | longLeads >> 62;
  }
  cut |= calledFor;
  return broken == 0 && (cut == 0 || more);
}

bool masksTellUtf8Portably(const unsigned char* start, std::size_t size, bool more) {
  return masksTellUtf8<PortableHighBytes>(start, size, more);
}
#if defined(TINTWELL_SCAN_SSE2)
bool masksTellUtf8Sse2(const unsigned char* start, std::size_t size, bool more) {
  return masksTellUtf8<Sse2HighBytes>(start, size, more);
}
#endif
#if defined(TINTWELL_SCAN_AVX2)
__attribute__((target("avx2"))) bool masksTellUtf8Avx2(const unsigned char* start, std::size_t size,
                                                       bool more) {
  return masksTellUtf8<Avx2HighBytes>(start, size, more);
}
#endif

// The walk of the scan, or of the fastest below it that this build has.
template <bool lineEnds>
PaddedWalk walkWith(BlockScan scan, const unsigned char* start, const unsigned char* end,
                    char* out) {
  switch (scan) {
    case BlockScan::avx2:
#if defined(TINTWELL_SCAN_AVX2)
      if (avx2WalkRuns())
        return bitGatherIsQuick() ? walkAvx2<Avx2GatherHighBytes, lineEnds>(start, end, out)
                                  : walkAvx2<Avx2HighBytes, lineEnds>(start, end, out);
#endif
      [[fallthrough]];
    case BlockScan::sse2:
#if defined(TINTWELL_SCAN_SSE2)
      return walkSse2<lineEnds>(start, end, out);
#endif
      [[fallthrough]];
    case BlockScan::portable:
      break;
  }
  return walkPortably<lineEnds>(start, end, out);
}

}  // namespace

Cp437Conversion convertPaddedToCp437(std::string_view text, char* out, BlockScan scan) {
  const auto* const start = reinterpret_cast<const unsigned char*>(text.data());
  const PaddedWalk walk = walkWith<false>(scan, start, start + text.size(), out);
  return walk.plain ? walk.conversion : convertToCp437(text, out);
}

Cp437Line convertPaddedLineToCp437(const char* from, const char* end, std::size_t longest,
                                   char* out, BlockScan scan) {
  const auto* const start = reinterpret_cast<const unsigned char*>(from);
  const auto* const limit = reinterpret_cast<const unsigned char*>(
      end - from > static_cast<std::ptrdiff_t>(longest) ? from + longest + 1 : end);
  const PaddedWalk walk = walkWith<true>(scan, start, limit, out);
  const auto* const reach = reinterpret_cast<const char*>(limit);
  if (walk.plain) {
    if (walk.textEnd == limit) return {};  // no line end in reach
    return {walk.conversion, reinterpret_cast<const char*>(walk.textEnd)};
  }
  // A broken sequence may have hidden the line end among its bytes: it is looked for
  // again, and the line done the careful way.
  const char* const stop = findStopByte(from, reach);
  if (stop == reach) return {};
  return {convertToCp437({from, static_cast<std::size_t>(stop - from)}, out), stop};
}

Cp437LineRun convertPaddedLinesToCp437(const char* from, const char* end, char* to, char* toEnd,
                                       std::string_view prefix, const Cp437LineLimits& limits,
                                       BlockScan scan) {
  switch (scan) {
    case BlockScan::avx2:
#if defined(TINTWELL_SCAN_AVX2)
      if (avx2WalkRuns())
        return bitGatherIsQuick()
                   ? walkLinesAvx2<Avx2GatherHighBytes>(from, end, to, toEnd, prefix, limits)
                   : walkLinesAvx2<Avx2HighBytes>(from, end, to, toEnd, prefix, limits);
#endif
      [[fallthrough]];
    case BlockScan::sse2:
#if defined(TINTWELL_SCAN_SSE2)
      return walkLinesSse2(from, end, to, toEnd, prefix, limits);
#endif
      [[fallthrough]];
    case BlockScan::portable:
      break;
  }
  return walkLinesPortably(from, end, to, toEnd, prefix, limits);
}

Cp437Conversion appendCp437(std::string_view text, std::string& out) {
  const std::size_t held = out.size();
  out.resize(held + cp437Capacity(text.size()));
  const Cp437Conversion conversion = convertToCp437(text, out.data() + held);
  out.resize(held + conversion.written);
  return conversion;
}

namespace {

bool masksTellUtf8With(BlockScan scan, const unsigned char* start, std::size_t size, bool more) {
  switch (scan) {
    case BlockScan::avx2:
#if defined(TINTWELL_SCAN_AVX2)
      if (__builtin_cpu_supports("avx2")) return masksTellUtf8Avx2(start, size, more);
#endif
      [[fallthrough]];
    case BlockScan::sse2:
#if defined(TINTWELL_SCAN_SSE2)
      return masksTellUtf8Sse2(start, size, more);
#endif
      [[fallthrough]];
    case BlockScan::portable:
      break;
  }
  return masksTellUtf8Portably(start, size, more);
}

}  // namespace

bool isUtf8Text(std::string_view block, bool more, std::size_t* firstBad, BlockScan scan) {
  const auto* const start = reinterpret_cast<const unsigned char*>(block.data());
  const auto* const end = start + block.size();
  if (masksTellUtf8With(scan, start, block.size(), more)) return true;
  // Character by character: the answer for what the masks leave, and where the text
  // first is not UTF-8.
  const auto* from = start;
  while (from != end) {
    // Runs of ASCII eight bytes at a time.
    std::uint64_t word;
    while (end - from >= 8) {
      std::memcpy(&word, from, sizeof word);
      if (word & highBits) break;
      from += 8;
    }
    while (from != end && *from < 0x80) ++from;
    if (from == end) break;
    const auto available = static_cast<std::size_t>(end - from);
    const DecodedCharacter character = decodeUtf8(from, available);
    if (character.length != 0) {
      from += character.length;
      continue;
    }
    // A sequence the block's end cuts may go on in the next block.
    if (more && available < 4) {
      // Completed with continuation bytes the lead takes, it is one.
      unsigned char whole[4] = {0x80, 0x80, 0x80, 0x80};
      std::memcpy(whole, from, available);
      if (available == 1) whole[1] = *from == 0xE0 ? 0xA0 : *from == 0xF0 ? 0x90 : 0x80;
      if (decodeUtf8(whole, 4).length > available) break;
    }
    if (firstBad) *firstBad = static_cast<std::size_t>(from - start);
    return false;
  }
  return true;
}

}  // namespace tintwell
