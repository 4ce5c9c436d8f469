// SPDX-License-Identifier: MIT
// Any bytes as one line, wrapped at a width the first input byte picks (1-255): the

// copy straight into the write block must write what its line-by-line writing does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "convert/line_wrap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int columns = data[0] == 0 ? 1 : data[0];
  const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);
  tintwell::WrappedLine fast;
  tintwell::WrappedLine slow;
  fast.wrap(line, columns);
  slow.wrapByteByByte(line, columns);
  if (fast.pieceCount() != slow.pieceCount()) std::abort();
  for (std::size_t i = 0; i < fast.pieceCount(); ++i)
    if (fast.piece(i) != slow.piece(i)) std::abort();
  return 0;
}
