// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace tintwell {

// How a write to one of the program's outputs went.
struct WriteResult {
  enum class Kind { written, failed, interrupted };
  Kind kind = Kind::written;
  int error = 0;            // the system's error number, for `failed`
  std::size_t written = 0;  // the bytes the output took, also when it stopped early
};

}  // namespace tintwell
