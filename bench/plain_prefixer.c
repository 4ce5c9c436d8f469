/* SPDX-License-Identifier: MIT */
/* The plain prefixer, the limit of a program that only puts a prefix in front of
 * each line: stdin to stdout in 1 MiB page-aligned blocks, each line end found with
 * memchr, the prefix and the line copied into a 1 MiB page-aligned output block
 * with wide moves, one write for each full block. Lines end with LF (a CR before it
 * is part of the line, so a CR LF source comes out CR LF); NULs and 0x1A are bytes
 * like any other. Usage: plain_prefixer PREFIX <in >out */
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { blockSize = 1 << 20, slack = 64 };

static char input[blockSize + slack] __attribute__((aligned(4096)));
static char output[blockSize + slack] __attribute__((aligned(4096)));
static size_t held;

static void writeAll(const char* data, size_t size) {
  while (size > 0) {
    ssize_t count = write(STDOUT_FILENO, data, size);
    if (count <= 0) exit(1);
    data += count;
    size -= (size_t)count;
  }
}

/* A piece that does not fit: the block is filled, written and begun again. */
static void putSplitting(const char* data, size_t size) {
  while (held + size > blockSize) {
    size_t room = blockSize - held;
    memcpy(output + held, data, room);
    writeAll(output, blockSize);
    held = 0;
    data += room;
    size -= room;
  }
  memcpy(output + held, data, size);
  held += size;
}

/* Pieces of up to 256 bytes are moved 16 or 32 bytes at once: the blocks and the
 * padded prefix leave room past their ends. */
static inline void put(const char* data, size_t size) {
  if (held + size > blockSize) {
    putSplitting(data, size);
    return;
  }
  char* to = output + held;
  if (size <= 16)
    memcpy(to, data, 16);
  else if (size <= 256)
    for (size_t at = 0; at < size; at += 32) memcpy(to + at, data + at, 32);
  else
    memcpy(to, data, size);
  held += size;
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  size_t prefixSize = strlen(argv[1]);
  char* prefix = calloc(prefixSize + 32, 1);
  if (!prefix) return 1;
  memcpy(prefix, argv[1], prefixSize);
  int atLineStart = 1;
  ssize_t count;
  while ((count = read(STDIN_FILENO, input, blockSize)) > 0) {
    const char* at = input;
    const char* end = input + count;
    while (at < end) {
      if (atLineStart) put(prefix, prefixSize);
      const char* lineEnd = memchr(at, '\n', (size_t)(end - at));
      const char* next = lineEnd ? lineEnd + 1 : end;
      put(at, (size_t)(next - at));
      atLineStart = lineEnd != NULL;
      at = next;
    }
  }
  if (count < 0) return 1;
  writeAll(output, held);
  return 0;
}
