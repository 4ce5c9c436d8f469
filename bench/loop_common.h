/* SPDX-License-Identifier: MIT */
/* What the one-process loops over many small bulletins share: for each "SOURCE
 * OUTPUT" line of a list, the source is read into a 1 MiB page-aligned block and
 * its converted bytes made in another: the header line (the prefix, ESC [2J, CR LF)
 * and each line behind the prefix (lines end with LF, so a CR LF source comes out
 * CR LF). */
#ifndef TINTWELL_BENCH_LOOP_COMMON_H
#define TINTWELL_BENCH_LOOP_COMMON_H

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { blockSize = 1 << 20 };

static char input[blockSize] __attribute__((aligned(4096)));
static char output[2 * blockSize] __attribute__((aligned(4096)));

/* Reads what the descriptor gives into `block`, up to `size` bytes. */
static size_t readInto(int fd, char* block, size_t size) {
  size_t fill = 0;
  ssize_t count;
  while (fill < size && (count = read(fd, block + fill, size - fill)) > 0) fill += (size_t)count;
  return fill;
}

static void writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t count = write(fd, data, size);
    if (count <= 0) exit(1);
    data += count;
    size -= (size_t)count;
  }
}

static size_t prefixLines(const char* prefix, size_t prefixSize, size_t fill) {
  char* to = output;
  memcpy(to, prefix, prefixSize);
  to += prefixSize;
  memcpy(to, "\x1b[2J\r\n", 6);
  to += 6;
  const char* at = input;
  const char* end = input + fill;
  while (at < end) {
    const char* lineEnd = memchr(at, '\n', (size_t)(end - at));
    const char* next = lineEnd ? lineEnd + 1 : end;
    memcpy(to, prefix, prefixSize);
    to += prefixSize;
    memcpy(to, at, (size_t)(next - at));
    to += next - at;
    at = next;
  }
  return (size_t)(to - output);
}

/* Reads the source and makes its converted bytes in `output`; their count. */
static size_t convertSource(const char* source, const char* prefix, size_t prefixSize) {
  int in = open(source, O_RDONLY);
  if (in < 0) exit(1);
  size_t fill = readInto(in, input, blockSize);
  close(in);
  if (fill == blockSize) exit(1); /* a bulletin of these loops is small */
  if ((fill + 1) * prefixSize + fill + 6 > sizeof output) exit(1);
  return prefixLines(prefix, prefixSize, fill);
}

/* Calls `each` with every SOURCE OUTPUT pair of the list; the exit status. */
static int forEachPair(const char* listPath, void (*each)(const char*, const char*)) {
  FILE* list = fopen(listPath, "r");
  if (!list) return 1;
  char source[4096];
  char target[4096];
  while (fscanf(list, "%4095s %4095s", source, target) == 2) each(source, target);
  fclose(list);
  return 0;
}

#endif
