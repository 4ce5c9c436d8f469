// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace tintwell::bench {

struct GeneratedBulletin {
  std::uint64_t bytes = 0;
  std::uint64_t lines = 0;
};

// The lengths of the lines of a bulletin, line end not counted.
struct LineLengths {
  std::uint64_t shortest = 0;
  std::uint64_t longest = 120;
};

// Writes a bulletin of printable ASCII lines with lengths drawn evenly from
// `lengths`, each ending in CR LF, until it holds at least `targetBytes`. The same
// seed gives the same file.
GeneratedBulletin writeBulletin(const std::string& path, std::uint64_t targetBytes,
                                std::uint64_t seed, LineLengths lengths = {});

}  // namespace tintwell::bench
