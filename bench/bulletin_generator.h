#pragma once

#include <cstdint>
#include <string>

namespace tintwell::bench {

struct GeneratedBulletin {
  std::uint64_t bytes = 0;
  std::uint64_t lines = 0;
};

// Writes a bulletin of printable ASCII lines of 0 to 120 bytes, each ending in
// CR LF, until it holds at least `targetBytes`. The same seed gives the same file.
GeneratedBulletin writeBulletin(const std::string& path, std::uint64_t targetBytes,
                                std::uint64_t seed);

}  // namespace tintwell::bench
