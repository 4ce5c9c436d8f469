/* SPDX-License-Identifier: MIT */
/* The one-process loop over many small bulletins, the limit of a program that
 * converts them one after the other: for each "SOURCE OUTPUT" line of LIST, open
 * the source, read it into a 1 MiB page-aligned block, write the header line (the
 * prefix, ESC [2J, CR LF) and each line behind the prefix into another (lines end
 * with LF, so a CR LF source comes out CR LF), create the output, write it, close
 * both. Usage: file_loop PREFIX LIST */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { blockSize = 1 << 20 };

static char input[blockSize] __attribute__((aligned(4096)));
static char output[2 * blockSize] __attribute__((aligned(4096)));

static size_t readAll(int fd) {
  size_t fill = 0;
  ssize_t count;
  while (fill < blockSize && (count = read(fd, input + fill, blockSize - fill)) > 0)
    fill += (size_t)count;
  if (fill == blockSize) exit(1); /* a bulletin of this loop is small */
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

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const char* prefix = argv[1];
  size_t prefixSize = strlen(prefix);
  FILE* list = fopen(argv[2], "r");
  if (!list) return 1;
  char source[4096];
  char target[4096];
  while (fscanf(list, "%4095s %4095s", source, target) == 2) {
    int in = open(source, O_RDONLY);
    if (in < 0) return 1;
    size_t fill = readAll(in);
    close(in);
    if ((fill + 1) * prefixSize + fill + 6 > sizeof output) return 1;
    size_t size = prefixLines(prefix, prefixSize, fill);
    int out = open(target, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) return 1;
    writeAll(out, output, size);
    if (close(out) != 0) return 1;
  }
  fclose(list);
  return 0;
}
