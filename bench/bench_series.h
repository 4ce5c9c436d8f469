// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "child_process.h"

namespace tintwell::bench {

// One command measured over rounds: its runs' costs as wait4 gave them, and what
// to do before each run, outside the timing.
struct Series {
  std::string name;
  Command command;
  std::vector<ChildCost> runs;
  std::function<void()> beforeEach = {};

  std::vector<double> cpu() const;  // sorted
  double leastCpu() const { return cpu().front(); }
  double medianCpu() const { return cpu()[runs.size() / 2]; }
  double mostCpu() const { return cpu().back(); }
  long peakKilobytes() const;
};

// Every series once per round (`runsEach` runs in a row), in turn; the order turned
// round every other round. The commands run under the launcher in `benchFolder`.
void runRounds(std::vector<Series>& all, long rounds, long runsEach, const std::string& report,
               const std::string& benchFolder);

// The least, median and most CPU of each series (seconds times `scale`, in `unit`),
// with its peak memory.
void printSeries(const std::vector<Series>& all, const char* unit, double scale);

// One target: the ratio against its bound, pass or FAIL.
void judge(const char* what, double ratio, double target);

}  // namespace tintwell::bench
