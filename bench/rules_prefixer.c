/* SPDX-License-Identifier: MIT */
/* The rules-following prefixer: the limit of a program that reads lines by the
 * conversion's own rules and writes each behind a prefix, ending in CR LF. A line
 * ends at a CR, which takes one LF after it, or at the end of the data; 0x1A ends
 * the data; a NUL is dropped; an LF is kept, and a CR right after it is data
 * (with --lf an LF ends a line instead); a line of 32,767 kept bytes or more, or
 * longer than that with its prefix, ends the run with status 3. The stop bytes are
 * found 64 at a time (AVX2 where the machine has it, SSE2 otherwise) and walked bit
 * by bit across the lines and across the 1 MiB page-aligned blocks; the output
 * goes out in 1 MiB page-aligned blocks, one write for each full block.
 * Usage: rules_prefixer [--lf] PREFIX <in >out */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

enum { blockSize = 1 << 20, slack = 64, longestText = 32767 };

static char input[blockSize + slack] __attribute__((aligned(4096)));
static char output[blockSize + slack] __attribute__((aligned(4096)));

struct Out {
  char* to; /* the end of what the output block holds */
};

static void writeAll(const char* data, size_t size) {
  while (size > 0) {
    ssize_t count = write(STDOUT_FILENO, data, size);
    if (count <= 0) exit(1);
    data += count;
    size -= (size_t)count;
  }
}

static __attribute__((noinline)) char* putSplitting(char* to, const char* data, size_t size) {
  while ((size_t)(output + blockSize - to) < size) {
    size_t room = (size_t)(output + blockSize - to);
    memcpy(to, data, room);
    writeAll(output, blockSize);
    to = output;
    data += room;
    size -= room;
  }
  memcpy(to, data, size);
  return to + size;
}

static inline __attribute__((always_inline)) char* put(char* to, const char* data, size_t size) {
  if ((size_t)(output + blockSize - to) < size) return putSplitting(to, data, size);
  if (size <= 16)
    memcpy(to, data, 16);
  else if (size <= 256)
    for (size_t at = 0; at < size; at += 32) memcpy(to + at, data + at, 32);
  else
    memcpy(to, data, size);
  return to + size;
}

static inline __attribute__((always_inline)) char* putLineEnd(char* to) {
  if (output + blockSize - to < 2) return putSplitting(to, "\r\n", 2);
  to[0] = '\r';
  to[1] = '\n';
  return to + 2;
}

#if defined(__x86_64__)
static inline uint64_t stops16(const char* at, int lineFeed) {
  __m128i b = _mm_loadu_si128((const __m128i*)at);
  __m128i s = _mm_or_si128(
      _mm_cmpeq_epi8(b, _mm_setzero_si128()),
      _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(b, _mm_set1_epi8(0x1A))));
  if (lineFeed) s = _mm_or_si128(s, _mm_cmpeq_epi8(b, _mm_set1_epi8('\n')));
  return (uint16_t)_mm_movemask_epi8(s);
}
static inline uint64_t maskSse2(const char* at, int lineFeed) {
  return stops16(at, lineFeed) | stops16(at + 16, lineFeed) << 16 |
         stops16(at + 32, lineFeed) << 32 | stops16(at + 48, lineFeed) << 48;
}
__attribute__((target("avx2"))) static inline uint64_t stops32(const char* at, int lineFeed) {
  const __m256i table = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1A, 0, 0, '\r', 0, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0x1A, 0, 0, '\r', 0, 0);
  __m256i b = _mm256_loadu_si256((const __m256i*)at);
  __m256i s = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, b), b);
  if (lineFeed) s = _mm256_or_si256(s, _mm256_cmpeq_epi8(b, _mm256_set1_epi8('\n')));
  return (uint32_t)_mm256_movemask_epi8(s);
}
__attribute__((target("avx2"))) static inline uint64_t maskAvx2(const char* at, int lineFeed) {
  return stops32(at, lineFeed) | stops32(at + 32, lineFeed) << 32;
}
#endif

static inline uint64_t maskPortable(const char* at, int lineFeed) {
  uint64_t mask = 0;
  for (int i = 0; i < 64; ++i) {
    unsigned char c = (unsigned char)at[i];
    mask |= (uint64_t)(c == 0 || c == '\r' || c == 0x1A || (lineFeed && c == '\n')) << i;
  }
  return mask;
}

/* What is carried from one block to the next. */
struct Line {
  int open;      /* a line has begun and its prefix is written */
  int afterFeed; /* the last byte taken was an LF of the open line */
  int pendingCr; /* a CR ended the block: an LF first in the next is its own */
  size_t kept;   /* bytes of the open line written so far */
};

typedef uint64_t (*MaskFunction)(const char*, int);

static inline __attribute__((always_inline)) uint64_t stopsAt(MaskFunction mask, const char* base,
                                                              const char* end, int lineFeed) {
  if (end - base >= 64) return mask(base, lineFeed);
  char tail[64] = {0};
  memcpy(tail, base, (size_t)(end - base));
  return mask(tail, lineFeed) | ~(uint64_t)0 << (end - base);
}

/* Copies kept bytes of the open line, which may make it too long. */
static inline __attribute__((always_inline)) char* keep(char* to, const char* piece, size_t count,
                                                        struct Line* line, size_t longest) {
  line->kept += count;
  if (line->kept > longest) exit(3);
  return put(to, piece, count);
}

/* Walks one block; returns 0 when a 0x1A ended the data. */
static inline __attribute__((always_inline)) int walkBlock(MaskFunction mask, int lineFeed,
                                                           const char* p, const char* end,
                                                           const char* prefix, size_t prefixSize,
                                                           struct Line* line, struct Out* out) {
  char* to = out->to;
  const size_t longest = prefixSize > 0 ? longestText - prefixSize : longestText - 1;
  if (line->pendingCr) {
    line->pendingCr = 0;
    if (p < end && *p == '\n') ++p;
  }
  const char* base = p;
  uint64_t stops = stopsAt(mask, base, end, lineFeed);
  const char* piece = p;
  int result = 1;
  for (;;) {
    if (!line->open) {
      if (p >= end) break;
      if (*p == 0x1A) {
        result = 0;
        break;
      }
      to = put(to, prefix, prefixSize);
      line->open = 1;
      line->afterFeed = 0;
      line->kept = 0;
      piece = p;
    }
    while (stops == 0) {
      base += 64;
      stops = stopsAt(mask, base, end, lineFeed);
    }
    const char* stop = base + __builtin_ctzll(stops);
    stops &= stops - 1;
    if (stop >= end) {
      size_t count = (size_t)(end - piece);
      if (count > 0) line->afterFeed = end[-1] == '\n';
      to = keep(to, piece, count, line, longest);
      break;
    }
    char byte = *stop;
    size_t count = (size_t)(stop - piece);
    if (byte == '\r') {
      if (!lineFeed && (stop > piece ? stop[-1] == '\n' : line->afterFeed)) continue;
      to = putLineEnd(keep(to, piece, count, line, longest));
      line->open = 0;
      p = stop + 1;
      if (p == end) {
        line->pendingCr = 1;
      } else if (*p == '\n') {
        ++p;
        if (lineFeed) {
          if (p - base <= 64) {
            stops &= stops - 1;
          } else {
            base += 64;
            stops = stopsAt(mask, base, end, lineFeed) & ~(uint64_t)1;
          }
        }
      }
      continue;
    }
    if (lineFeed && byte == '\n') {
      to = putLineEnd(keep(to, piece, count, line, longest));
      line->open = 0;
      p = stop + 1;
      continue;
    }
    to = keep(to, piece, count, line, longest);
    if (byte == 0x1A) {
      result = 0;
      break;
    }
    /* A NUL: dropped, and an LF before it no longer counts for a CR after it. */
    line->afterFeed = 0;
    piece = stop + 1;
  }
  out->to = to;
  return result;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) static int walkAvx2(int lineFeed, const char* p, const char* end,
                                                    const char* prefix, size_t prefixSize,
                                                    struct Line* line, struct Out* out) {
  return lineFeed ? walkBlock(maskAvx2, 1, p, end, prefix, prefixSize, line, out)
                  : walkBlock(maskAvx2, 0, p, end, prefix, prefixSize, line, out);
}
static int walkSse2(int lineFeed, const char* p, const char* end, const char* prefix,
                    size_t prefixSize, struct Line* line, struct Out* out) {
  return lineFeed ? walkBlock(maskSse2, 1, p, end, prefix, prefixSize, line, out)
                  : walkBlock(maskSse2, 0, p, end, prefix, prefixSize, line, out);
}
#else
static int walkPortable(int lineFeed, const char* p, const char* end, const char* prefix,
                        size_t prefixSize, struct Line* line, struct Out* out) {
  return lineFeed ? walkBlock(maskPortable, 1, p, end, prefix, prefixSize, line, out)
                  : walkBlock(maskPortable, 0, p, end, prefix, prefixSize, line, out);
}
#endif

int main(int argc, char** argv) {
  int lineFeed = argc == 3 && strcmp(argv[1], "--lf") == 0;
  if (argc != 2 + lineFeed) return 2;
  const char* given = argv[1 + lineFeed];
  size_t prefixSize = strlen(given);
  if (prefixSize > longestText) return 3;
  char* prefix = calloc(prefixSize + 32, 1);
  if (!prefix) return 1;
  memcpy(prefix, given, prefixSize);
#if defined(__x86_64__)
  int (*walk)(int, const char*, const char*, const char*, size_t, struct Line*, struct Out*) =
      __builtin_cpu_supports("avx2") ? walkAvx2 : walkSse2;
#else
  int (*walk)(int, const char*, const char*, const char*, size_t, struct Line*, struct Out*) =
      walkPortable;
#endif
  (void)maskPortable;
  struct Line line = {0, 0, 0, 0};
  struct Out out = {output};
  ssize_t count;
  while ((count = read(STDIN_FILENO, input, blockSize)) > 0)
    if (!walk(lineFeed, input, input + count, prefix, prefixSize, &line, &out)) break;
  if (count < 0) return 1;
  if (line.open) out.to = putLineEnd(out.to);
  writeAll(output, (size_t)(out.to - output));
  return 0;
}
