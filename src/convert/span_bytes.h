// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "convert/block_scan.h"

namespace tintwell {

// Searches over the short spans of one line (a few dozen to a few hundred bytes),
// where a library call costs more than the search: 16 bytes at a time, inline.

// Whether [text, text + size) holds `byte`. Up to 63 bytes past the span are read
// (a line in a file block has the block's slack after it): 64 bytes at a time, the
// last ones masked, so a line of a board's width costs one or two rounds and no
// branch on its length.
inline bool paddedSpanHolds(const char* text, std::size_t size, char byte) {
#if defined(TINTWELL_SCAN_SSE2)
  const __m128i wanted = _mm_set1_epi8(byte);
  const auto hits = [&](const char* at) {
    const auto of16 = [&](const char* from) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      return static_cast<std::uint64_t>(
          static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted))));
    };
    return of16(at) | of16(at + 16) << 16 | of16(at + 32) << 32 | of16(at + 48) << 48;
  };
  for (; size > 64; text += 64, size -= 64)
    if (hits(text)) return true;
  return size != 0 && (hits(text) & (~std::uint64_t{0} >> (64 - size))) != 0;
#else
  return size != 0 && std::memchr(text, byte, size) != nullptr;
#endif
}

// The last `byte` in [from, to), or null. Reads only the span.
inline const char* lastInSpan(const char* from, const char* to, char byte) {
#if defined(TINTWELL_SCAN_SSE2)
  const __m128i wanted = _mm_set1_epi8(byte);
  for (; to - from >= 16; to -= 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to - 16));
    const auto hits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)));
    if (hits) return to - 16 + (31 - std::countl_zero(hits));
  }
#endif
  while (to != from)
    if (*--to == byte) return to;
  return nullptr;
}

}  // namespace tintwell
