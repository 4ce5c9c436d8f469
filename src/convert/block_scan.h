// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && !defined(TINTWELL_PORTABLE_SCAN)
#include <immintrin.h>
#define TINTWELL_SCAN_SSE2 1
#endif

namespace tintwell {

// The bytes that end a run of plain line bytes: CR and LF (line ends), NUL (dropped)
// and 0x1A (the end of the file).
inline constexpr std::array<bool, 256> stopBytes = [] {
  std::array<bool, 256> stops{};
  stops[0x00] = stops['\n'] = stops['\r'] = stops[0x1A] = true;
  return stops;
}();

inline const char* findStopByteSlowly(const char* from, const char* end) {
  while (from != end && !stopBytes[static_cast<unsigned char>(*from)]) ++from;
  return from;
}

#if defined(TINTWELL_SCAN_SSE2)

// Every stop byte is below 0x20, which one comparison finds; only then are the four
// told apart.
inline unsigned stopMask16(const char* at) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(0x1F)), block);
  if (_mm_movemask_epi8(controls) == 0) return 0;
  const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_setzero_si128()),
                                                  _mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))),
                                     _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')),
                                                  _mm_cmpeq_epi8(block, _mm_set1_epi8(0x1A))));
  return static_cast<unsigned>(_mm_movemask_epi8(stops));
}

#if defined(__AVX2__)
inline unsigned stopMask32(const char* at) {
  const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  const __m256i controls = _mm256_cmpeq_epi8(_mm256_min_epu8(block, _mm256_set1_epi8(0x1F)), block);
  if (_mm256_movemask_epi8(controls) == 0) return 0;
  const __m256i stops =
      _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(block, _mm256_setzero_si256()),
                                      _mm256_cmpeq_epi8(block, _mm256_set1_epi8('\n'))),
                      _mm256_or_si256(_mm256_cmpeq_epi8(block, _mm256_set1_epi8('\r')),
                                      _mm256_cmpeq_epi8(block, _mm256_set1_epi8(0x1A))));
  return static_cast<unsigned>(_mm256_movemask_epi8(stops));
}
#endif

// The first stop byte in [from, end), or end. Sixteen (or 32) bytes at a time.
inline const char* findStopByte(const char* from, const char* end) {
#if defined(__AVX2__)
  for (; end - from >= 32; from += 32)
    if (unsigned mask = stopMask32(from)) return from + __builtin_ctz(mask);
#endif
  for (; end - from >= 16; from += 16)
    if (unsigned mask = stopMask16(from)) return from + __builtin_ctz(mask);
  return findStopByteSlowly(from, end);
}

#else

inline constexpr std::uint64_t everyByte = 0x0101010101010101;

// High bit set in each byte of the word that is zero (exact, no false hits).
constexpr std::uint64_t zeroBytes(std::uint64_t word) {
  constexpr std::uint64_t low7 = everyByte * 0x7F;
  return ~(((word & low7) + low7) | word | low7);
}

constexpr std::uint64_t stopBytesOf(std::uint64_t word) {
  return zeroBytes(word) | zeroBytes(word ^ (everyByte * '\n')) |
         zeroBytes(word ^ (everyByte * '\r')) | zeroBytes(word ^ (everyByte * 0x1A));
}

// The first stop byte in [from, end), or end. Eight bytes at a time, in plain C++:
// for machines without the vector instructions.
inline const char* findStopByte(const char* from, const char* end) {
  for (std::uint64_t word; end - from >= 8; from += 8) {
    std::memcpy(&word, from, sizeof word);
    if (std::uint64_t stops = stopBytesOf(word)) {
      if constexpr (std::endian::native == std::endian::little)
        return from + __builtin_ctzll(stops) / 8;
      return findStopByteSlowly(from, from + 8);
    }
  }
  return findStopByteSlowly(from, end);
}

#endif

// Where a line that starts at `from` ends within the block [from, end), when that is
// decided by plain bytes alone: `stop` is its line end (CR, or LF when LF ends
// lines) and `next` the start of the next line, past one LF after a CR. `next` is
// null when the line needs the byte-by-byte rules: a NUL, 0x1A or an ordinary LF
// comes first, no stop byte is in the block, or a CR is its last byte.
struct PlainLineEnd {
  const char* stop;
  const char* next;
};

inline PlainLineEnd findPlainLineEnd(const char* from, const char* end, bool lineFeedEnds) {
  const char* stop = findStopByte(from, end);
  if (stop == end) return {stop, nullptr};
  if (*stop == '\r') {
    if (end - stop < 2) return {stop, nullptr};
    return {stop, stop + 1 + (stop[1] == '\n')};
  }
  if (*stop == '\n' && lineFeedEnds) return {stop, stop + 1};
  return {stop, nullptr};
}

}  // namespace tintwell
