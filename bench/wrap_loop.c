/* SPDX-License-Identifier: MIT */
/* The limit of --wrap: copies standard input to standard output, each line behind
 * the prefix (argv[1]) and ending in CR LF, broken into pieces of at most COLS
 * (argv[2]) columns by the program's rules for text without TABs, NULs or escape
 * sequences: a line that fits stays whole; a longer one loses its trailing spaces,
 * then is broken after the last space that keeps a piece within the width (that
 * space is dropped; a space in a piece's first column is no break point), or at the
 * width exactly. Lines end at CR, CR LF or the end of the data. Blocks of 1 MiB. */
#define _GNU_SOURCE
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { blockSize = 1 << 20 };
static char input[blockSize];
static char output[blockSize + 4096];
static size_t held;

static void flush(void) {
  for (size_t done = 0; done < held;) {
    ssize_t count = write(STDOUT_FILENO, output + done, held - done);
    if (count <= 0) exit(1);
    done += (size_t)count;
  }
  held = 0;
}

static void piece(const char* prefix, size_t prefixSize, const char* text, size_t size) {
  if (held + prefixSize + size + 2 > blockSize) flush();
  memcpy(output + held, prefix, prefixSize);
  memcpy(output + held + prefixSize, text, size);
  held += prefixSize + size;
  output[held++] = '\r';
  output[held++] = '\n';
}

static void line(const char* prefix, size_t prefixSize, const char* s, const char* end,
                 size_t width) {
  if ((size_t)(end - s) > width)
    while (end > s && end[-1] == ' ') --end;
  while ((size_t)(end - s) > width) {
    const char* over = s + width;
    if (*over == ' ') {
      piece(prefix, prefixSize, s, (size_t)(over - s));
      s = over + 1;
      continue;
    }
    const char* space = width > 1 ? memrchr(s + 1, ' ', width - 1) : NULL;
    piece(prefix, prefixSize, s, (size_t)((space ? space : over) - s));
    s = space ? space + 1 : over;
  }
  piece(prefix, prefixSize, s, (size_t)(end - s));
}

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const char* prefix = argv[1];
  const size_t prefixSize = strlen(prefix);
  const size_t width = (size_t)atoi(argv[2]);
  size_t kept = 0; /* the start of a line carried over from the last block */
  int skipLineFeed = 0;
  for (;;) {
    ssize_t count = read(STDIN_FILENO, input + kept, blockSize - kept);
    if (count < 0) return 1;
    const char* p = input;
    const char* end = input + kept + count;
    if (skipLineFeed && count > 0 && *p == '\n') ++p;
    skipLineFeed = 0;
    for (;;) {
      const char* cr = memchr(p, '\r', (size_t)(end - p));
      if (!cr) break;
      line(prefix, prefixSize, p, cr, width);
      p = cr + 1;
      if (p == end) skipLineFeed = 1;
      else if (*p == '\n') ++p;
    }
    kept = (size_t)(end - p);
    if (count == 0) {
      if (kept > 0) line(prefix, prefixSize, p, end, width);
      break;
    }
    memmove(input, p, kept);
  }
  flush();
  return 0;
}
