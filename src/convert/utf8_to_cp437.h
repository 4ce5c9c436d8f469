// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "convert/block_scan.h"

namespace tintwell {

// The mark an editor may put at the start of a UTF-8 file; a bulletin's is dropped.
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// What a conversion wrote and what it could not write faithfully.
struct Cp437Conversion {
  std::size_t unmapped = 0;    // characters without a form, written as '?'
  char32_t firstUnmapped = 0;  // the first of them
  std::size_t malformed = 0;   // bytes that are not UTF-8, copied as they are
  std::size_t written = 0;     // bytes put out
  bool ascii = true;           // no byte above 0x7F was met: the text is as it was
};

// The room the conversion of `size` bytes may need: a two-byte sequence can become
// three bytes, and words of eight are stored whole.
constexpr std::size_t cp437Capacity(std::size_t size) {
  return size + (size + 1) / 2 + 8;
}

// Appends UTF-8 `text` to `out` in code page 437. ASCII bytes, control bytes
// included, are copied as they are. Every other character becomes its form from the
// table: its code page 437 byte, a plain letter or a spelling, nothing (format
// characters; a combining mark, once composed with the letter before it where that
// gives a better form), or '?': never a byte 0x00-0x1F or 0x7F, which are control
// codes on a board. A byte that does not begin or continue a well-formed sequence is
// copied as it is and counted (the text may be code page 437 already).
Cp437Conversion appendCp437(std::string_view text, std::string& out);
// The same into `out`, which has room for cp437Capacity(text.size()) bytes.
Cp437Conversion convertToCp437(std::string_view text, char* out);
// The same for a text that has 64 readable bytes after it, such as a line in a file
// block, into an `out` with 32 bytes to spare: the characters outside ASCII, and
// whether each is well formed, are found 64 bytes at a time with the vector
// instructions of `scan`, and those of two and three bytes are looked up in one flat
// table. A line with anything else (a four-byte character, a combining mark, bytes
// that are not UTF-8) is done again the careful way.
inline constexpr std::size_t cp437PaddingRead = 64;
inline constexpr std::size_t cp437PaddingWritten = 32;
Cp437Conversion convertPaddedToCp437(std::string_view text, char* out,
                                     BlockScan scan = fastestBlockScan());

// Puts `prefix` at `to`, which has room after it, and so has the prefix: a short one
// with one fixed move.
inline void putPaddedPrefix(char* to, std::string_view prefix) {
  if (prefix.size() <= cp437PaddingWritten)
    std::memcpy(to, prefix.data(), cp437PaddingWritten);
  else
    std::memcpy(to, prefix.data(), prefix.size());
}
// The same for the line that starts at `from` in a file block that ends at `end`
// (64 readable bytes after it): the line ends at its first stop byte (NUL, LF, CR or
// 0x1A), found in the same pass as its characters, and `stop` points to it; null
// when none comes before `end` within `longest` bytes, and nothing that was written
// counts. `out` has room for cp437Capacity(longest) bytes and 32 more.
struct Cp437Line {
  Cp437Conversion conversion;
  const char* stop = nullptr;
};
Cp437Line convertPaddedLineToCp437(const char* from, const char* end, std::size_t longest,
                                   char* out, BlockScan scan = fastestBlockScan());

// Lines one after another from `from` in a file block that ends at `end` (64
// readable bytes after it), each converted the way above into the write block at
// `to`, behind `prefix` (32 readable bytes after it) and ended with CR LF. A line
// ends at a CR (the LF after it is passed over) or, with `lineFeedEnds`, an LF.
// The run stops before a line it does not take whole: one with a character the way
// above leaves to the careful one, one that ends at another stop byte or at none
// in the block, one longer than `longestRead` bytes or, with the prefix, than
// `longestWritten`, one without room before `toEnd`; and after a line of ASCII.
struct Cp437LineRun {
  const char* from;  // the start of the first line not taken
  char* to;          // the end of what was written
  std::size_t lines = 0;
  std::size_t unmapped = 0;           // characters written as '?'
  char32_t firstUnmapped = 0;         // the first of them
  std::size_t firstUnmappedLine = 0;  // its line, from 0
  bool endsAscii = false;             // the last line taken was ASCII
};
struct Cp437LineLimits {
  std::size_t longestRead;
  std::size_t longestWritten;
  bool lineFeedEnds;
};
Cp437LineRun convertPaddedLinesToCp437(const char* from, const char* end, char* to, char* toEnd,
                                       std::string_view prefix, const Cp437LineLimits& limits,
                                       BlockScan scan = fastestBlockScan());

// Whether the first block of a bulletin is UTF-8 text: every byte is ASCII or part
// of a well-formed sequence. With `more` (the block is not the whole file) a
// sequence cut by the block's end counts as well-formed. On text that is not, gives
// the offset of the first byte that is not in `firstBad`. Told 64 bytes at a time by
// the masks of `scan` where they can tell it.
bool isUtf8Text(std::string_view block, bool more, std::size_t* firstBad = nullptr,
                BlockScan scan = fastestBlockScan());

// Whether any byte of `text` is above 0x7F. It is asked of every plain line of a
// UTF-8 bulletin, so it looks at eight bytes at a time with no early way out, the
// last eight overlapping the others: no branch depends on the bytes.
inline bool hasNonAscii(std::string_view text) {
  constexpr std::uint64_t highBits = 0x8080808080808080;
  const char* const from = text.data();
  const std::size_t size = text.size();
  std::uint64_t seen = 0;
  std::uint64_t word;
  if (size >= 8) {
    std::size_t at = 0;
    // Four words at a time: the common first block is read in a quarter of the steps.
    for (; at + 32 <= size; at += 32) {
      std::uint64_t a, b, c, d;
      std::memcpy(&a, from + at, 8);
      std::memcpy(&b, from + at + 8, 8);
      std::memcpy(&c, from + at + 16, 8);
      std::memcpy(&d, from + at + 24, 8);
      seen |= (a | b) | (c | d);
    }
    for (; at + 8 <= size; at += 8) {
      std::memcpy(&word, from + at, sizeof word);
      seen |= word;
    }
    std::memcpy(&word, from + size - 8, sizeof word);
    return ((seen | word) & highBits) != 0;
  }
  for (std::size_t at = 0; at < size; ++at) seen |= static_cast<unsigned char>(from[at]);
  return (seen & 0x80) != 0;
}

// The bytes of [from, end) before its first 0x1A (all of them when there is none),
// and whether any of them is above 0x7F: what a bulletin's first block holds, told
// in one pass. [from, end) has 64 readable bytes after it.
struct BytesBeforeEndByte {
  std::size_t size = 0;
  bool nonAscii = false;
};

#if defined(TINTWELL_SCAN_AVX2)
// 64 bytes a step: while no 0x1A comes, the bytes are only gathered for their high
// bits; the 64 that hold one, or the last few, are then told exactly.
__attribute__((target("avx2"))) inline BytesBeforeEndByte bytesBeforeEndByteAvx2(const char* from,
                                                                                 const char* end) {
  const __m256i endByte = _mm256_set1_epi8(0x1A);
  const char* at = from;
  __m256i seen = _mm256_setzero_si256();
  for (; end - at >= 64; at += 64) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
    const __m256i ends =
        _mm256_or_si256(_mm256_cmpeq_epi8(low, endByte), _mm256_cmpeq_epi8(high, endByte));
    if (!_mm256_testz_si256(ends, ends)) break;
    seen = _mm256_or_si256(seen, _mm256_or_si256(low, high));
  }
  const bool nonAscii = _mm256_movemask_epi8(seen) != 0;
  const auto left = static_cast<std::size_t>(std::min<std::ptrdiff_t>(end - at, 64));
  if (left == 0) return {static_cast<std::size_t>(at - from), nonAscii};
  const std::uint64_t inside = left == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
  const std::uint64_t ends = Avx2Mask::matches(at, 0x1A) & inside;
  const std::size_t taken = ends != 0 ? static_cast<std::size_t>(std::countr_zero(ends)) : left;
  const std::uint64_t before = taken == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << taken) - 1;
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
  const std::uint64_t highBits =
      static_cast<std::uint32_t>(_mm256_movemask_epi8(low)) |
      static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(high))) << 32;
  return {static_cast<std::size_t>(at - from) + taken, nonAscii || (highBits & before) != 0};
}
#endif

inline BytesBeforeEndByte bytesBeforeEndByte(const char* from, const char* end,
                                             BlockScan scan = fastestBlockScan()) {
#if defined(TINTWELL_SCAN_AVX2)
  if (scan == BlockScan::avx2) return bytesBeforeEndByteAvx2(from, end);
#endif
  (void)scan;
  const std::string_view bytes(from, static_cast<std::size_t>(end - from));
  const std::string_view before = bytes.substr(0, bytes.find('\x1A'));
  return {before.size(), hasNonAscii(before)};
}

}  // namespace tintwell
