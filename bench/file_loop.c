/* SPDX-License-Identifier: MIT */
/* The one-process loop over many small bulletins, the limit of a program that
 * converts them one after the other and writes each output in place: convert the
 * source (loop_common.h), create the output, write it, close it.
 * Usage: file_loop PREFIX LIST */
#include "loop_common.h"

static const char* prefix;
static size_t prefixSize;

static void convertInPlace(const char* source, const char* target) {
  size_t size = convertSource(source, prefix, prefixSize);
  int out = open(target, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0) exit(1);
  writeAll(out, output, size);
  if (close(out) != 0) exit(1);
}

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  prefix = argv[1];
  prefixSize = strlen(prefix);
  return forEachPair(argv[2], convertInPlace);
}
