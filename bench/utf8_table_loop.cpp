// SPDX-License-Identifier: MIT
// The limit the --utf8 conversion is measured against (make bench): a plain loop that
// reads a UTF-8 bulletin of CR LF lines a block at a time and writes each line
// behind a colour prefix in code page 437, every character of two or three bytes
// looked up in one table of 65,536 forms made from the program's own table, with
// CR LF after it. It knows none of the program's other rules (NUL, a lone LF, 0x1A,
// bytes that are not UTF-8, four-byte characters, marks): it is what a conversion
// costs at least.
//   utf8_table_loop < SOURCE > OUTPUT
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "convert/cp437_encoding_table.h"

namespace {

struct Form {
  char bytes[3];
  unsigned char size;
};

std::vector<Form> makeTable() {
  std::vector<Form> table(0x10000, Form{{'?', 0, 0}, 1});
  for (const tintwell::Cp437Form& form : tintwell::cp437Forms)
    if (form.codePoint < 0x10000)
      table[form.codePoint] = {{form.bytes[0], form.bytes[1], form.bytes[2]}, form.size};
  return table;
}

}  // namespace

int main() {
  std::FILE* in = stdin;
  std::FILE* out = stdout;
  const std::vector<Form> table = makeTable();
  constexpr char prefix[] = "\x1b[0;31m";
  constexpr std::size_t prefixSize = sizeof prefix - 1;
  constexpr std::size_t blockSize = 1 << 20;
  std::vector<unsigned char> block(blockSize + 4);
  std::vector<char> written(2 * blockSize + 64);
  std::size_t held = 0;
  bool lineStart = true;
  for (;;) {
    const std::size_t got = std::fread(block.data() + held, 1, blockSize - held, in);
    const std::size_t size = held + got;
    if (size == 0) break;
    // A character the block's end cuts waits for the next block.
    std::size_t end = size;
    if (got != 0)
      for (std::size_t back = 1; back <= 3 && back <= size; ++back)
        if ((block[size - back] & 0xC0) == 0xC0) {
          end = size - back;
          break;
        }
    char* to = written.data();
    for (std::size_t at = 0; at < end;) {
      if (lineStart) {
        std::memcpy(to, prefix, prefixSize);
        to += prefixSize;
        lineStart = false;
      }
      const unsigned lead = block[at];
      if (lead < 0x80) {
        *to++ = static_cast<char>(lead);
        lineStart = lead == '\n';
        ++at;
        continue;
      }
      const bool three = lead >= 0xE0;
      const unsigned codePoint =
          three ? (lead & 0x0F) << 12 | (block[at + 1] & 0x3F) << 6 | (block[at + 2] & 0x3F)
                : (lead & 0x1F) << 6 | (block[at + 1] & 0x3F);
      const Form& form = table[codePoint & 0xFFFF];
      std::memcpy(to, form.bytes, 3);
      to += form.size;
      at += three ? 3 : 2;
    }
    std::fwrite(written.data(), 1, static_cast<std::size_t>(to - written.data()), out);
    held = size - end;
    std::memmove(block.data(), block.data() + end, held);
    if (got == 0) break;
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
