// SPDX-License-Identifier: MIT
// Any bytes as a board file to view: the picture is whole rows of 80 cells, grows by
// no more than the input can make it, and is the same when the file is read in two
// pieces cut anywhere and when it is read a byte at a time (where no run of glyphs
// or whole sequence is taken at once).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "console/board_terminal.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using tintwell::BoardTerminal;
  const std::string_view file(reinterpret_cast<const char*>(bytes), size);
  const std::vector<tintwell::Cell> whole = tintwell::boardPicture(file);
  check(whole.size() % BoardTerminal::columns == 0);
  // Each byte can at most clear a screen that ends in a written row.
  check(whole.size() / BoardTerminal::columns <= BoardTerminal::rows * (size + 1));

  const std::size_t cut = size == 0 ? 0 : bytes[0] % (size + 1);
  std::vector<tintwell::Cell> pieces;
  BoardTerminal terminal([&pieces](std::span<const tintwell::Cell> rows) {
    pieces.insert(pieces.end(), rows.begin(), rows.end());
  });
  if (terminal.feed(file.substr(0, cut))) terminal.feed(file.substr(cut));
  terminal.finish();
  check(pieces == whole);

  std::vector<tintwell::Cell> bytewise;
  BoardTerminal slow([&bytewise](std::span<const tintwell::Cell> rows) {
    bytewise.insert(bytewise.end(), rows.begin(), rows.end());
  });
  for (std::size_t at = 0; at < size && slow.feed(file.substr(at, 1)); ++at) {
  }
  slow.finish();
  check(bytewise == whole);
  return 0;
}
