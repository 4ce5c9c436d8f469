// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench_series.h"
#include "child_process.h"

namespace tintwell::bench {

// What a command stands for in the targets.
enum class Role { program, portable, rulesLimit, plain, sed, awk, loop, information };

// One command on one source, timed with its output on /dev/null and into new files.
struct Contender {
  std::string name;
  Role role = Role::information;
  Series onNull;  // no runs when the source is timed into new files alone
  Series intoFile;
  // Whether its output is the program's, byte for byte (after the header line for
  // a command that writes none); nothing when it does other work.
  std::optional<bool> sameOutput;
};

// One source and what every command cost on it.
struct SourceFigures {
  std::string title;    // "40-79-byte lines"
  std::string colours;  // as in the configuration line
  std::uint64_t files = 1;
  std::uint64_t bytes = 0;  // of all its files
  std::uint64_t lines = 0;
  bool hasNuls = false;  // the plain prefixer, sed and awk keep NULs: other work
  std::vector<Contender> contenders;
  const Contender* find(Role role) const;
  // Many small outputs are files by their nature: they are timed into new files alone.
  bool timedOnNull() const { return files == 1; }
};

struct BenchFigures {
  long rounds = 0;
  std::string scan;  // the scan the program's build chose on this machine
  bool portableMeasured = false;
  // Whole runs on a bulletin of a few lines, for information: what a run costs
  // beside its bulletin's bytes.
  Series tinyOnNull;
  Series tinyIntoFile;
  std::vector<SourceFigures> sources;
  ChildCost memorySmall;          // a whole run on a 1 MB bulletin, output on /dev/null
  ChildCost memorySmallIntoFile;  // the same into a new file
  ChildCost memoryLarge;          // a whole run on the large bulletin, output on /dev/null
  std::uint64_t memoryLargeBytes = 0;
};

// Prints the tables and the targets; true when every target is met.
bool printReport(const BenchFigures& figures);

}  // namespace tintwell::bench
