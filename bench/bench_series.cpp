// SPDX-License-Identifier: MIT
#include "bench_series.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace tintwell::bench {

std::vector<double> Series::cpu() const {
  std::vector<double> seconds;
  for (const ChildCost& run : runs) seconds.push_back(run.cpuSeconds());
  std::sort(seconds.begin(), seconds.end());
  return seconds;
}

long Series::peakKilobytes() const {
  long peak = 0;
  for (const ChildCost& run : runs) peak = std::max(peak, run.peakResidentKilobytes);
  return peak;
}

void runRounds(std::vector<Series>& all, long rounds, long runsEach, const std::string& report,
               const std::string& benchFolder) {
  const std::string launcher = (std::filesystem::path(benchFolder) / "launcher").string();
  for (long round = 0; round < rounds; ++round) {
    std::vector<Series*> order;
    for (Series& series : all) order.push_back(&series);
    if (round % 2 == 1) std::reverse(order.begin(), order.end());
    for (Series* series : order)
      for (long run = 0; run < runsEach; ++run) {
        if (series->beforeEach) series->beforeEach();
        const ChildCost cost = runCommand(series->command, launcher, report);
        if (cost.exitStatus != 0)
          throw std::runtime_error(series->name + " ended with " + std::to_string(cost.exitStatus));
        series->runs.push_back(cost);
      }
  }
}

void printSeries(const std::vector<Series>& all, const char* unit, double scale) {
  std::printf("  %-34s %8s %8s %8s %9s\n", "", "least", "median", "most", "peak KB");
  for (const Series& series : all)
    std::printf("  %-34s %8.3f %8.3f %8.3f %9ld   (%s)\n", series.name.c_str(),
                series.leastCpu() * scale, series.medianCpu() * scale, series.mostCpu() * scale,
                series.peakKilobytes(), unit);
}

void judge(const char* what, double ratio, double target) {
  std::printf("  %-52s %6.3f <= %4.2f  %s\n", what, ratio, target,
              ratio <= target ? "pass" : "FAIL");
}

}  // namespace tintwell::bench
