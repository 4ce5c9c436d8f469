/* SPDX-License-Identifier: MIT */
/* The loop that compares first: convert the source (loop_common.h), read the old
 * output beside it and compare; only an output that differs (or is missing) gets a
 * temporary file, written through to the disk when an old output was there, and
 * renamed over it. Over unchanged outputs it makes nothing and writes nothing.
 * Usage: compare_loop PREFIX LIST */
#include <sys/stat.h>

#include "loop_common.h"

static char old[2 * blockSize] __attribute__((aligned(4096)));
static const char* prefix;
static size_t prefixSize;

static void compareFirst(const char* source, const char* target) {
  size_t size = convertSource(source, prefix, prefixSize);
  int in = open(target, O_RDONLY);
  if (in >= 0) {
    size_t oldSize = readInto(in, old, size + 1);
    close(in);
    if (oldSize == size && memcmp(old, output, size) == 0) return;
  }
  char temporary[4200];
  snprintf(temporary, sizeof temporary, "%s.loop-XXXXXX", target);
  int out = mkstemp(temporary);
  if (out < 0 || fchmod(out, 0644) != 0) exit(1);
  writeAll(out, output, size);
  if (in >= 0 && fdatasync(out) != 0) exit(1);
  if (close(out) != 0 || rename(temporary, target) != 0) exit(1);
}

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  prefix = argv[1];
  prefixSize = strlen(prefix);
  return forEachPair(argv[2], compareFirst);
}
