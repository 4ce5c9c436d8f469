#include "bench_report.h"

#include <algorithm>
#include <cstdio>

namespace tintwell::bench {
namespace {

constexpr double largestShareOfSedOrAwk = 0.5;
constexpr double largestMultipleOfCat = 2.5;
constexpr double peakMemoryLimitMegabytes = 16;
// Flat in the file's size: a hundredfold bulletin may add at most this much.
constexpr double flatMemoryToleranceMegabytes = 1;
constexpr double fixedCostLimitSeconds = 0.1;

double megabytes(long kilobytes) {
  return static_cast<double>(kilobytes) / 1024.0;
}

// The conversion alone: a whole run less the fixed cost of a run.
double conversionCpu(const BenchFigures& f) {
  return std::max(f.programLarge.cpuSeconds() - f.programTiny.cpuSeconds(), 1e-6);
}

double conversionWall(const BenchFigures& f) {
  return std::max(f.programLarge.wallSeconds - f.programTiny.wallSeconds, 0.0);
}

void printRow(const char* name, double cpu, double user, double system, double wall,
              double program) {
  std::printf("  %-26s %8.3f %8.3f %8.3f %8.3f %9.2f\n", name, cpu, user, system, wall,
              cpu / program);
}

bool printTarget(const char* what, double value, double limit, const char* unit) {
  bool met = value <= limit;
  std::printf("  %-44s %8.3f %-3s <= %8.3f %-3s %s\n", what, value, unit, limit, unit,
              met ? "pass" : "FAIL");
  return met;
}

void printTable(const BenchFigures& f) {
  double program = conversionCpu(f);
  std::printf("  %-26s %8s %8s %8s %8s %9s\n", "", "CPU s", "user s", "sys s", "wall s",
              "CPU/prog");
  printRow("tintwell (conversion)", program, f.programLarge.userSeconds - f.programTiny.userSeconds,
           f.programLarge.systemSeconds - f.programTiny.systemSeconds, conversionWall(f), program);
  printRow("LC_ALL=C sed", f.sed.cpuSeconds(), f.sed.userSeconds, f.sed.systemSeconds,
           f.sed.wallSeconds, program);
  printRow("LC_ALL=C awk", f.awk.cpuSeconds(), f.awk.userSeconds, f.awk.systemSeconds,
           f.awk.wallSeconds, program);
  printRow("cat (copy limit)", f.cat.cpuSeconds(), f.cat.userSeconds, f.cat.systemSeconds,
           f.cat.wallSeconds, program);
  std::printf("  %-26s %8.3f %8.3f %8.3f %8.3f\n", "tintwell whole run, tiny",
              f.programTiny.cpuSeconds(), f.programTiny.userSeconds, f.programTiny.systemSeconds,
              f.programTiny.wallSeconds);
  std::printf("  (a whole run's wall time includes the screens' waits, which sleep)\n");
  std::printf("\n  peak resident memory of tintwell: %.1f MB at 1 MB, %.1f MB at %.0f MB\n",
              megabytes(f.programSmall.peakResidentKilobytes),
              megabytes(f.programLarge.peakResidentKilobytes),
              static_cast<double>(f.bulletinBytes) / 1e6);
}

bool printTargets(const BenchFigures& f) {
  double program = conversionCpu(f);
  double small = megabytes(f.programSmall.peakResidentKilobytes);
  double large = megabytes(f.programLarge.peakResidentKilobytes);
  bool met = true;
  std::printf("\ntargets (shown, not enforced by the build):\n");
  met &= printTarget("conversion CPU, at most half of sed's", program,
                     f.sed.cpuSeconds() * largestShareOfSedOrAwk, "s");
  met &= printTarget("conversion CPU, at most half of awk's", program,
                     f.awk.cpuSeconds() * largestShareOfSedOrAwk, "s");
  met &= printTarget("conversion CPU, within 2.5 x cat's", program,
                     f.cat.cpuSeconds() * largestMultipleOfCat, "s");
  met &= printTarget("peak memory at the large bulletin", large, peakMemoryLimitMegabytes, "MB");
  met &= printTarget("peak memory growth from 1 MB to large", large - small,
                     flatMemoryToleranceMegabytes, "MB");
  met &= printTarget("whole run on a tiny bulletin, CPU", f.programTiny.cpuSeconds(),
                     fixedCostLimitSeconds, "s");
  const char* identity = !f.sameAsSed ? "not checked" : *f.sameAsSed ? "yes" : "NO";
  std::printf("  output byte-identical to sed's after the header line: %s\n", identity);
  return met && f.sameAsSed.value_or(false);
}

}  // namespace

bool printReport(const BenchFigures& f) {
  std::printf("\nTINTWELL benchmark: %.1f MB bulletin of %llu CR LF lines, best of %d run%s\n\n",
              static_cast<double>(f.bulletinBytes) / 1e6,
              static_cast<unsigned long long>(f.bulletinLines), f.repeats,
              f.repeats == 1 ? "" : "s");
  printTable(f);
  return printTargets(f);
}

}  // namespace tintwell::bench
