#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "child_process.h"

namespace tintwell::bench {

struct BenchFigures {
  std::uint64_t bulletinBytes = 0;
  std::uint64_t bulletinLines = 0;
  int repeats = 0;
  ChildCost programTiny;   // a whole run on a bulletin of a few lines: the fixed cost
  ChildCost programSmall;  // a whole run on a 1 MB bulletin
  ChildCost programLarge;  // a whole run on the large bulletin
  ChildCost sed;
  ChildCost awk;
  ChildCost cat;
  std::optional<bool> sameAsSed;  // nothing when the check could not be made
};

// Prints the table and the targets; true when every target is met.
bool printReport(const BenchFigures& figures);

}  // namespace tintwell::bench
