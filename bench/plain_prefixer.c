/* SPDX-License-Identifier: MIT */
/* The plain prefixer, the limit a prefixing program can reach: stdin to stdout in
 * 1 MiB blocks, each line end found with memchr, the prefix and the line copied into
 * a 1 MiB output block. Lines end with LF (a CR before it is part of the line, so a
 * CR LF source comes out CR LF). Usage: plain_prefixer PREFIX <in >out */
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { blockSize = 1 << 20 };

static char input[blockSize];
static char output[blockSize];
static size_t held;

static void writeAll(const char* data, size_t size) {
  while (size > 0) {
    ssize_t count = write(STDOUT_FILENO, data, size);
    if (count <= 0) exit(1);
    data += count;
    size -= (size_t)count;
  }
}

static void put(const char* data, size_t size) {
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

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const char* prefix = argv[1];
  size_t prefixSize = strlen(prefix);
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
