// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "convert/block_scan.h"

namespace tintwell {

// Searches over the short spans of one line (a few dozen to a few hundred bytes),
// where a library call costs more than the search: by the block scan's masks, inline.

// Whether [text, text + size) holds `byte`, by the scan's masks. Up to 63 bytes past
// the span are read (a line in a file block has the block's slack after it): 64
// bytes at a time, the last ones masked, so a line of a board's width costs one or
// two rounds and no branch on its length.
template <class Mask>
[[gnu::always_inline]] inline bool paddedSpanHoldsWith(const char* text, std::size_t size,
                                                       char byte) {
  for (; size > 64; text += 64, size -= 64)
    if (Mask::matches(text, byte)) return true;
  return size != 0 && (Mask::matches(text, byte) & (~std::uint64_t{0} >> (64 - size))) != 0;
}

// The same 16 bytes at a time, or by the library without vector instructions.
inline bool paddedSpanHolds(const char* text, std::size_t size, char byte) {
#if defined(TINTWELL_SCAN_SSE2)
  return paddedSpanHoldsWith<Sse2Mask>(text, size, byte);
#else
  return size != 0 && std::memchr(text, byte, size) != nullptr;
#endif
}

}  // namespace tintwell
