// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__) && \
    !defined(TINTWELL_PORTABLE_SCAN)
#include <immintrin.h>
#define TINTWELL_SCAN_SSE2 1
// The AVX2 scan is compiled for its own functions only and chosen at run time, so
// the program still runs on a machine without it.
#if defined(__GNUC__)
#define TINTWELL_SCAN_AVX2 1
#endif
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

// The ways a block can be scanned: plain C++ a word at a time, or vector
// instructions 16 or 32 bytes at a time.
enum class BlockScan { portable, sse2, avx2 };

inline const char* blockScanName(BlockScan scan) {
  switch (scan) {
    case BlockScan::sse2:
      return "SSE2";
    case BlockScan::avx2:
      return "AVX2";
    case BlockScan::portable:
      break;
  }
  return "portable";
}

// Whether this build has the scan and this machine can run it.
inline bool blockScanRuns(BlockScan scan) {
  switch (scan) {
    case BlockScan::portable:
      return true;
    case BlockScan::sse2:
#if defined(TINTWELL_SCAN_SSE2)
      return true;
#else
      return false;
#endif
    case BlockScan::avx2:
#if defined(TINTWELL_SCAN_AVX2)
      return __builtin_cpu_supports("avx2");
#else
      return false;
#endif
  }
  return false;
}

// Every scan this build has, slowest first; and the fastest this machine runs.
inline constexpr std::array<BlockScan, 3> allBlockScans = {BlockScan::portable, BlockScan::sse2,
                                                           BlockScan::avx2};
inline BlockScan fastestBlockScan() {
  BlockScan fastest = BlockScan::portable;
  for (BlockScan scan : allBlockScans)
    if (blockScanRuns(scan)) fastest = scan;
  return fastest;
}

// The stop-byte masks of 64 bytes at a time: bit i set when byte i is a stop byte.
// Without `lineFeed` an LF is not a stop byte (the copy loop tells a CR that follows
// one from the byte before it). With `high` every byte above 0x7F is marked too, so
// that a walk that must leave lines outside ASCII to a conversion finds them in the
// same scan. Each reads exactly 64 bytes. A mask that does not
// mark only stop bytes says so. `maskWith` marks one byte more, exactly (the lead
// byte of a colour code); `matches` and `matchesEither` mark one byte or either of
// two, exactly.
struct PortableMask {
  static constexpr std::uint64_t everyByte = 0x0101010101010101;
  static constexpr std::uint64_t low7 = everyByte * 0x7F;

  // All but the high bit of each byte set, and the high bit too unless the byte is
  // zero (exact, no false hits).
  static constexpr std::uint64_t nonZeroBytes(std::uint64_t word) {
    return ((word & low7) + low7) | word | low7;
  }
  // The high bits of the eight bytes gathered into the low eight bits.
  static constexpr std::uint64_t highBits(std::uint64_t marks) {
    return (((marks & ~low7) >> 7) * 0x0102040810204080) >> 56;
  }
  template <bool lineFeed>
  static constexpr std::uint64_t stopsOfWord(std::uint64_t word) {
    std::uint64_t none = nonZeroBytes(word) & nonZeroBytes(word ^ (everyByte * '\r')) &
                         nonZeroBytes(word ^ (everyByte * 0x1A));
    if constexpr (lineFeed) none &= nonZeroBytes(word ^ (everyByte * '\n'));
    return highBits(~none);
  }
  // High bit set in each byte below 0x20 (exact, no false hits).
  static constexpr std::uint64_t controlBytes(std::uint64_t word) {
    return ~(((word & low7) + everyByte * 0x60) | word | low7);
  }
  // Every stop byte is below 0x20, and so are only a few other bytes of a text: the
  // portable mask marks them all but TAB, the one of them common in text, which is
  // far cheaper than telling the four apart; the walk passes over the others. 64
  // bytes without one are passed over after a single test.
  static constexpr bool marksOnlyStopBytes = false;
  template <bool lineFeed, bool high = false>
  static std::uint64_t mask(const char* at) {
    std::uint64_t words[8];
    std::memcpy(words, at, sizeof words);
    std::uint64_t any = 0;
    for (std::uint64_t& word : words) {
      if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
      const std::uint64_t bytes = word;
      word = controlBytes(word) & nonZeroBytes(word ^ (everyByte * '\t'));
      if constexpr (high) word |= bytes & ~low7;
      any |= word;
    }
    if (any == 0) return 0;
    std::uint64_t marks = 0;
    for (int i = 0; i < 8; ++i) marks |= highBits(words[i]) << (8 * i);
    return marks;
  }
  template <bool lineFeed, bool high, char lead>
  static std::uint64_t maskWith(const char* at) {
    return mask<lineFeed, high>(at) | matches(at, lead);
  }
  // The bytes equal to `byte` among the 64 at `at` (exact).
  static std::uint64_t matches(const char* at, char byte) {
    std::uint64_t marks = 0;
    for (int i = 0; i < 8; ++i) {
      std::uint64_t word;
      std::memcpy(&word, at + 8 * i, sizeof word);
      if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
      marks |= highBits(~nonZeroBytes(word ^ (everyByte * static_cast<std::uint8_t>(byte))))
               << (8 * i);
    }
    return marks;
  }
  // The bytes equal to `one` or to `other` among the 64 at `at` (exact).
  static std::uint64_t matchesEither(const char* at, char one, char other) {
    return matches(at, one) | matches(at, other);
  }
};

#if defined(TINTWELL_SCAN_SSE2)

struct Sse2Mask {
  static constexpr bool marksOnlyStopBytes = true;
  template <bool lineFeed, bool high = false>
  static std::uint64_t stopsOf16(const char* at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_setzero_si128()),
                                 _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')),
                                              _mm_cmpeq_epi8(block, _mm_set1_epi8(0x1A))));
    if constexpr (lineFeed) stops = _mm_or_si128(stops, _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')));
    if constexpr (high) stops = _mm_or_si128(stops, block);  // the top bit is what is taken
    return static_cast<std::uint16_t>(_mm_movemask_epi8(stops));
  }
  template <bool lineFeed, bool high = false>
  static std::uint64_t mask(const char* at) {
    return stopsOf16<lineFeed, high>(at) | stopsOf16<lineFeed, high>(at + 16) << 16 |
           stopsOf16<lineFeed, high>(at + 32) << 32 | stopsOf16<lineFeed, high>(at + 48) << 48;
  }
  static std::uint64_t matchesOf16(const char* at, char byte) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(byte))));
  }
  template <bool lineFeed, bool high, char lead>
  static std::uint64_t maskWith(const char* at) {
    return mask<lineFeed, high>(at) | matches(at, lead);
  }
  static std::uint64_t matches(const char* at, char byte) {
    return matchesOf16(at, byte) | matchesOf16(at + 16, byte) << 16 |
           matchesOf16(at + 32, byte) << 32 | matchesOf16(at + 48, byte) << 48;
  }
  static std::uint64_t eitherOf16(const char* at, char one, char other) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_or_si128(
        _mm_cmpeq_epi8(block, _mm_set1_epi8(one)), _mm_cmpeq_epi8(block, _mm_set1_epi8(other)))));
  }
  static std::uint64_t matchesEither(const char* at, char one, char other) {
    return eitherOf16(at, one, other) | eitherOf16(at + 16, one, other) << 16 |
           eitherOf16(at + 32, one, other) << 32 | eitherOf16(at + 48, one, other) << 48;
  }
};

#endif

#if defined(TINTWELL_SCAN_AVX2)

// NUL, CR and 0x1A differ in their low four bits: one table lookup by those bits
// finds all three at once (a byte with its high bit set looks up zero, which it is
// not). An LF, which shares its low bits with 0x1A, is one compare more.
struct Avx2Mask {
  static constexpr bool marksOnlyStopBytes = true;
  __attribute__((target("avx2"))) static __m256i table() {
    return _mm256_setr_epi8(0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1A, 0, 0, '\r', 0, 0,  //
                            0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1A, 0, 0, '\r', 0, 0);
  }
  // The same with "|" (low bits 0xC, a place of its own): the pipe code's lead byte
  // costs the lookup nothing.
  __attribute__((target("avx2"))) static __m256i tableWithPipe() {
    return _mm256_setr_epi8(0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1A, 0, '|', '\r', 0, 0,  //
                            0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1A, 0, '|', '\r', 0, 0);
  }
  template <bool lineFeed, bool high = false, bool pipe = false>
  __attribute__((target("avx2"))) static std::uint64_t stopsOf32(const char* at) {
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    __m256i stops =
        _mm256_cmpeq_epi8(_mm256_shuffle_epi8(pipe ? tableWithPipe() : table(), block), block);
    if constexpr (lineFeed)
      stops = _mm256_or_si256(stops, _mm256_cmpeq_epi8(block, _mm256_set1_epi8('\n')));
    if constexpr (high) stops = _mm256_or_si256(stops, block);  // the top bit is what is taken
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(stops));
  }
  template <bool lineFeed, bool high = false>
  __attribute__((target("avx2"))) static std::uint64_t mask(const char* at) {
    return stopsOf32<lineFeed, high>(at) | stopsOf32<lineFeed, high>(at + 32) << 32;
  }
  __attribute__((target("avx2"))) static std::uint64_t matchesOf32(const char* at, char byte) {
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(block, _mm256_set1_epi8(byte))));
  }
  __attribute__((target("avx2"))) static std::uint64_t matches(const char* at, char byte) {
    return matchesOf32(at, byte) | matchesOf32(at + 32, byte) << 32;
  }
  __attribute__((target("avx2"))) static std::uint64_t eitherOf32(const char* at, char one,
                                                                  char other) {
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(block, _mm256_set1_epi8(one)),
                                             _mm256_cmpeq_epi8(block, _mm256_set1_epi8(other)))));
  }
  __attribute__((target("avx2"))) static std::uint64_t matchesEither(const char* at, char one,
                                                                     char other) {
    return eitherOf32(at, one, other) | eitherOf32(at + 32, one, other) << 32;
  }
  template <bool lineFeed, bool high, char lead>
  __attribute__((target("avx2"))) static std::uint64_t maskWith(const char* at) {
    if constexpr (lead == '|')
      return stopsOf32<lineFeed, high, true>(at) | stopsOf32<lineFeed, high, true>(at + 32) << 32;
    return mask<lineFeed, high>(at) | matches(at, lead);
  }
};

#endif

// The first stop byte in [from, end), or end: for the reader's own line rules, on
// lines of any length, so a word or 16 bytes at a time.
inline const char* findStopByte(const char* from, const char* end) {
#if defined(TINTWELL_SCAN_SSE2)
  for (; end - from >= 16; from += 16)
    if (std::uint64_t stops = Sse2Mask::stopsOf16<true>(from))
      return from + std::countr_zero(stops);
#else
  for (; end - from >= 8; from += 8) {
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    if (std::uint64_t stops = PortableMask::stopsOfWord<true>(word))
      return from + std::countr_zero(stops);
  }
#endif
  return findStopByteSlowly(from, end);
}

// Where a line that starts at `from` ends within the block [from, end), when that is
// decided by plain bytes alone: `stop` is its line end (CR, or LF when LF ends
// lines) and `next` the start of the next line, past one LF after a CR. `next` is
// null when the line needs the byte-by-byte rules: a NUL, 0x1A or an ordinary LF
// comes first, no stop byte is in the block, or a CR is its last byte.
struct PlainLineEnd {
  const char* stop;
  const char* next;
};

// The start of the line after the stop byte `stop` in [.., end) when that byte ends
// a line by plain bytes alone, as findPlainLineEnd() tells it; else null.
inline const char* lineAfter(const char* stop, const char* end, bool lineFeedEnds) {
  if (*stop == '\r') {
    if (end - stop < 2) return nullptr;
    return stop + 1 + (stop[1] == '\n');
  }
  if (*stop == '\n' && lineFeedEnds) return stop + 1;
  return nullptr;
}

inline PlainLineEnd findPlainLineEnd(const char* from, const char* end, bool lineFeedEnds) {
  const char* stop = findStopByte(from, end);
  if (stop == end) return {stop, nullptr};
  return {stop, lineAfter(stop, end, lineFeedEnds)};
}

}  // namespace tintwell
