// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"

namespace tintwell::bench {

// The runs of one command, one per round.
struct Series {
  std::vector<ChildCost> runs;
  double leastCpu() const;
  double medianCpu() const;
  double medianUser() const;
  double medianSystem() const;
  long peakResidentKilobytes() const;
};

// One source and what every command cost on it.
struct SourceFigures {
  std::string title;    // "40-79-byte lines"
  std::string colours;  // as in the configuration line
  std::uint64_t bytes = 0;
  std::uint64_t lines = 0;
  Series program;  // whole runs of the program
  Series plain;
  Series sed;
  Series awk;
  Series cat;
  std::optional<bool> sameAsSed;  // nothing when the check could not be made
  std::optional<bool> sameAsPlain;
};

struct BenchFigures {
  int rounds = 0;
  Series tiny;  // whole runs on a bulletin of a few lines: the fixed cost of a run
  std::vector<SourceFigures> sources;
  ChildCost memorySmall;  // a whole run on a 1 MB bulletin
  ChildCost memoryLarge;  // a whole run on the large memory bulletin
  std::uint64_t memoryLargeBytes = 0;
};

// Prints the tables and the targets; true when every target is met.
bool printReport(const BenchFigures& figures);

}  // namespace tintwell::bench
