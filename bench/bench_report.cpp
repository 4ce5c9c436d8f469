// SPDX-License-Identifier: MIT
#include "bench_report.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace tintwell::bench {
namespace {

constexpr double largestMultipleOfPlain = 1.2;
constexpr double largestMultipleOfPlainShortLines = 1.4;
constexpr double largestShareOfSedOrAwk = 0.33;
constexpr double largestBackgroundCost = 1.10;
constexpr double peakMemoryLimitMegabytes = 16;
// Flat in the file's size: a thousandfold bulletin may add at most this much.
constexpr double flatMemoryToleranceMegabytes = 1;
constexpr double fixedCostLimitSeconds = 0.1;

double megabytes(long kilobytes) {
  return static_cast<double>(kilobytes) / 1024.0;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> each(const Series& series, const std::function<double(const ChildCost&)>& of) {
  std::vector<double> values;
  for (const ChildCost& run : series.runs) values.push_back(of(run));
  return values;
}

// The conversion alone in each round: a whole run less the fixed cost of a run.
std::vector<double> conversionCpu(const BenchFigures& f, const SourceFigures& source) {
  double fixed = f.tiny.medianCpu();
  return each(source.program,
              [fixed](const ChildCost& run) { return std::max(run.cpuSeconds() - fixed, 1e-6); });
}

struct Figure {
  double least = 0;
  double median = 0;
};

Figure conversion(const BenchFigures& f, const SourceFigures& source) {
  std::vector<double> values = conversionCpu(f, source);
  return {*std::min_element(values.begin(), values.end()), median(values)};
}

Figure cpuOf(const Series& series) {
  return {series.leastCpu(), series.medianCpu()};
}

void printRow(const char* name, Figure cpu, double user, double system, Figure program,
              bool ratios) {
  std::printf("  %-24s %7.3f %7.3f %7.3f %7.3f", name, cpu.least, cpu.median, user, system);
  if (ratios)
    std::printf("   %5.2f  %5.2f", program.least / cpu.least, program.median / cpu.median);
  std::printf("\n");
}

void printSource(const BenchFigures& f, const SourceFigures& s) {
  std::printf("%s, %s: %.1f MB, %llu CR LF lines\n", s.title.c_str(), s.colours.c_str(),
              static_cast<double>(s.bytes) / 1e6, static_cast<unsigned long long>(s.lines));
  std::printf("  %-24s %7s %7s %7s %7s   %s\n", "CPU s", "least", "median", "user", "sys",
              "ours/this (least, median)");
  Figure program = conversion(f, s);
  double fixedUser = f.tiny.medianUser();
  double fixedSystem = f.tiny.medianSystem();
  printRow("tintwell (conversion)", program, s.program.medianUser() - fixedUser,
           s.program.medianSystem() - fixedSystem, program, false);
  printRow("plain prefixer", cpuOf(s.plain), s.plain.medianUser(), s.plain.medianSystem(), program,
           true);
  printRow("LC_ALL=C sed", cpuOf(s.sed), s.sed.medianUser(), s.sed.medianSystem(), program, true);
  printRow("LC_ALL=C awk", cpuOf(s.awk), s.awk.medianUser(), s.awk.medianSystem(), program, true);
  printRow("cat (information only)", cpuOf(s.cat), s.cat.medianUser(), s.cat.medianSystem(),
           program, true);
  std::printf("  per round, tintwell:");
  for (double value : conversionCpu(f, s)) std::printf(" %.3f", value);
  std::printf("; plain prefixer:");
  for (double value : each(s.plain, [](const ChildCost& run) { return run.cpuSeconds(); }))
    std::printf(" %.3f", value);
  std::printf("\n");
  const char* sed = !s.sameAsSed ? "not checked" : *s.sameAsSed ? "yes" : "NO";
  const char* plain = !s.sameAsPlain ? "not checked" : *s.sameAsPlain ? "yes" : "NO";
  std::printf(
      "  output after the header line byte for byte sed's: %s, the plain prefixer's: %s\n\n", sed,
      plain);
}

bool printTarget(const char* what, double value, double limit) {
  bool met = value <= limit;
  std::printf("  %-52s %7.3f <= %6.3f  %s\n", what, value, limit, met ? "pass" : "FAIL");
  return met;
}

const SourceFigures* find(const BenchFigures& f, const std::string& title,
                          const std::string& colours) {
  for (const SourceFigures& s : f.sources)
    if (s.title == title && s.colours == colours) return &s;
  return nullptr;
}

bool printRatioTargets(const BenchFigures& f) {
  bool met = true;
  const SourceFigures* mid = find(f, "40-79-byte lines", "red");
  const SourceFigures* shortLines = find(f, "1-5-byte lines", "red");
  const SourceFigures* background = find(f, "40-79-byte lines", "red blue");
  if (mid) {
    double ours = conversion(f, *mid).least;
    met &= printTarget("40-79-byte lines: ours / plain prefixer", ours / mid->plain.leastCpu(),
                       largestMultipleOfPlain);
    met &= printTarget("40-79-byte lines: ours / sed", ours / mid->sed.leastCpu(),
                       largestShareOfSedOrAwk);
    met &= printTarget("40-79-byte lines: ours / awk", ours / mid->awk.leastCpu(),
                       largestShareOfSedOrAwk);
  }
  if (shortLines)
    met &= printTarget("1-5-byte lines: ours / plain prefixer",
                       conversion(f, *shortLines).least / shortLines->plain.leastCpu(),
                       largestMultipleOfPlainShortLines);
  if (mid && background)
    met &= printTarget("background colour: with / without",
                       conversion(f, *background).least / conversion(f, *mid).least,
                       largestBackgroundCost);
  return met;
}

bool printTargets(const BenchFigures& f) {
  std::printf("targets, on the least CPU of each (shown, not enforced by the build):\n");
  bool met = printRatioTargets(f);
  double small = megabytes(f.memorySmall.peakResidentKilobytes);
  double large = megabytes(f.memoryLarge.peakResidentKilobytes);
  std::printf("  peak resident memory of tintwell: %.1f MB at 1 MB, %.1f MB at %.0f MB\n", small,
              large, static_cast<double>(f.memoryLargeBytes) / 1e6);
  met &= printTarget("peak memory at the large bulletin, MB", large, peakMemoryLimitMegabytes);
  met &= printTarget("peak memory growth from 1 MB to large, MB", large - small,
                     flatMemoryToleranceMegabytes);
  met &=
      printTarget("whole run on a tiny bulletin, CPU s", f.tiny.medianCpu(), fixedCostLimitSeconds);
  bool identical = true;
  for (const SourceFigures& s : f.sources)
    identical &= s.sameAsSed.value_or(false) && s.sameAsPlain.value_or(false);
  std::printf("  output identical to sed's and the plain prefixer's on every source: %s\n",
              identical ? "yes" : "NO");
  return met && identical;
}

}  // namespace

double Series::leastCpu() const {
  std::vector<double> values = each(*this, [](const ChildCost& run) { return run.cpuSeconds(); });
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double Series::medianCpu() const {
  return median(each(*this, [](const ChildCost& run) { return run.cpuSeconds(); }));
}

double Series::medianUser() const {
  return median(each(*this, [](const ChildCost& run) { return run.userSeconds; }));
}

double Series::medianSystem() const {
  return median(each(*this, [](const ChildCost& run) { return run.systemSeconds; }));
}

long Series::peakResidentKilobytes() const {
  long peak = 0;
  for (const ChildCost& run : runs) peak = std::max(peak, run.peakResidentKilobytes);
  return peak;
}

bool printReport(const BenchFigures& f) {
  std::printf(
      "\nTINTWELL benchmark: %d round%s, each running every command once; CPU is user +\n"
      "system from wait4, the conversion is a whole run less the median whole run on a\n"
      "tiny bulletin (%.3f s); ratios are ours divided by the command's\n\n",
      f.rounds, f.rounds == 1 ? "" : "s", f.tiny.medianCpu());
  for (const SourceFigures& s : f.sources) printSource(f, s);
  return printTargets(f);
}

}  // namespace tintwell::bench
