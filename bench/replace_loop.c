/* SPDX-License-Identifier: MIT */
/* The minimal loop that replaces each output whole: convert the source
 * (loop_common.h), create a temporary file beside the output, give it the mode of
 * a new file, write it, close it and rename it over the output. A new output has
 * nothing to lose, so nothing waits for the disk.
 * Usage: replace_loop PREFIX LIST */
#include <sys/stat.h>

#include "loop_common.h"

static const char* prefix;
static size_t prefixSize;

static void replaceWhole(const char* source, const char* target) {
  size_t size = convertSource(source, prefix, prefixSize);
  char temporary[4200];
  snprintf(temporary, sizeof temporary, "%s.loop-XXXXXX", target);
  int out = mkstemp(temporary);
  if (out < 0 || fchmod(out, 0644) != 0) exit(1);
  writeAll(out, output, size);
  if (close(out) != 0 || rename(temporary, target) != 0) exit(1);
}

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  prefix = argv[1];
  prefixSize = strlen(prefix);
  return forEachPair(argv[2], replaceWhole);
}
