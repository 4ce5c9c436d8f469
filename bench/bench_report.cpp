// SPDX-License-Identifier: MIT
#include "bench_report.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace tintwell::bench {
namespace {

constexpr double largestMultipleOfRulesLimit = 1.1;
constexpr double largestMultipleOfPlain = 1.1;
constexpr double largestMultipleOfLoop = 2.0;
constexpr double largestShareOfSedOrAwk = 0.3;
constexpr double largestBackgroundCost = 1.05;
constexpr double largestPortableCost = 1.4;
constexpr double peakMemoryLimitMegabytes = 8;
// Flat in the file's size: a bulletin thousands of times larger may add at most this.
constexpr double flatMemoryToleranceMegabytes = 1;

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

const char* checkWord(const std::optional<bool>& same) {
  return !same ? "other work" : *same ? "same" : "DIFFERENT";
}

void printSource(const SourceFigures& s) {
  std::printf("%s, %s: %llu file%s, %.1f MB, %llu lines\n", s.title.c_str(), s.colours.c_str(),
              static_cast<unsigned long long>(s.files), s.files == 1 ? "" : "s",
              static_cast<double>(s.bytes) / 1e6, static_cast<unsigned long long>(s.lines));
  std::printf("  %-24s %7s %7s %7s %7s %7s  %-12s %s\n", "CPU s", "least", "median", "user", "sys",
              "RSS MB", "output", "ours/this (least, median)");
  const Contender* program = s.find(Role::program);
  for (const Contender& c : s.contenders) {
    const Series& r = c.series;
    std::printf("  %-24s %7.3f %7.3f %7.3f %7.3f %7.1f  %-12s", c.name.c_str(), r.leastCpu(),
                r.medianCpu(), r.medianUser(), r.medianSystem(),
                megabytes(r.peakResidentKilobytes()),
                c.role == Role::program ? "" : checkWord(c.sameOutput));
    if (program && &c != program)
      std::printf(" %5.2f  %5.2f", program->series.leastCpu() / r.leastCpu(),
                  program->series.medianCpu() / r.medianCpu());
    std::printf("\n");
  }
  if (program) {
    std::printf("  per round, tintwell:");
    for (double value :
         each(program->series, [](const ChildCost& run) { return run.cpuSeconds(); }))
      std::printf(" %.3f", value);
    std::printf("\n");
  }
  std::printf("\n");
}

class Targets {
 public:
  void ratio(const std::string& what, double value, double limit) {
    bool met = value <= limit;
    std::printf("  %-62s %6.3f <= %5.3f  %s\n", what.c_str(), value, limit, met ? "pass" : "FAIL");
    count(met);
  }
  void check(const std::string& what, bool met) {
    std::printf("  %-62s %21s\n", what.c_str(), met ? "pass" : "FAIL");
    count(met);
  }
  bool allMet() const { return failed_ == 0; }
  void summary() const {
    std::printf("  %d target%s met, %d failed\n", met_, met_ == 1 ? "" : "s", failed_);
  }

 private:
  void count(bool met) { ++(met ? met_ : failed_); }
  int met_ = 0;
  int failed_ = 0;
};

double least(const SourceFigures& s, Role role) {
  const Contender* c = s.find(role);
  return c ? c->series.leastCpu() : 0;
}

void sourceTargets(Targets& t, const SourceFigures& s) {
  const std::string name = s.title + (s.colours == "red" ? "" : ", " + s.colours);
  const double ours = least(s, Role::program);
  if (s.find(Role::rulesLimit))
    t.ratio(name + ": ours / rules limit", ours / least(s, Role::rulesLimit),
            largestMultipleOfRulesLimit);
  if (s.find(Role::plain) && !s.hasNuls)
    t.ratio(name + ": ours / plain prefixer", ours / least(s, Role::plain), largestMultipleOfPlain);
  if (s.find(Role::loop))
    t.ratio(name + ": ours / one-process loop", ours / least(s, Role::loop), largestMultipleOfLoop);
  if (s.find(Role::sed))
    t.ratio(name + ": ours / sed", ours / least(s, Role::sed), largestShareOfSedOrAwk);
  if (s.find(Role::awk))
    t.ratio(name + ": ours / awk", ours / least(s, Role::awk), largestShareOfSedOrAwk);
  if (s.find(Role::portable))
    t.ratio(name + ": portable build / ours", least(s, Role::portable) / ours, largestPortableCost);
  t.ratio(name + ": peak RSS of ours, MB",
          megabytes(s.find(Role::program)->series.peakResidentKilobytes()),
          peakMemoryLimitMegabytes);
}

const SourceFigures* findSource(const BenchFigures& f, const std::string& title,
                                const std::string& colours) {
  for (const SourceFigures& s : f.sources)
    if (s.title == title && s.colours == colours) return &s;
  return nullptr;
}

bool printTargets(const BenchFigures& f) {
  std::printf("targets, on the least CPU of each (shown, not enforced by the build):\n");
  Targets t;
  for (const SourceFigures& s : f.sources) sourceTargets(t, s);
  const SourceFigures* mid = findSource(f, "40-79-byte lines", "red");
  const SourceFigures* background = findSource(f, "40-79-byte lines", "red blue");
  if (mid && background)
    t.ratio("background colour: with / without",
            least(*background, Role::program) / least(*mid, Role::program), largestBackgroundCost);
  double small = megabytes(f.memorySmall.peakResidentKilobytes);
  double large = megabytes(f.memoryLarge.peakResidentKilobytes);
  std::printf("  peak RSS of ours: %.1f MB at 1 MB, %.1f MB at %.0f MB\n", small, large,
              static_cast<double>(f.memoryLargeBytes) / 1e6);
  t.ratio("peak RSS at the large bulletin, MB", large, peakMemoryLimitMegabytes);
  t.ratio("peak RSS growth from 1 MB to the large bulletin, MB", large - small,
          flatMemoryToleranceMegabytes);
  bool identical = true;
  for (const SourceFigures& s : f.sources)
    for (const Contender& c : s.contenders) identical &= c.sameOutput.value_or(true);
  t.check("every output that does the same work is the program's", identical);
  t.summary();
  return t.allMet();
}

}  // namespace

const Contender* SourceFigures::find(Role role) const {
  for (const Contender& c : contenders)
    if (c.role == role) return &c;
  return nullptr;
}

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
      "\nTINTWELL benchmark: %d round%s, each running every command once in an order\n"
      "rotated from round to round; CPU is user + system of each whole run, from the\n"
      "launcher's wait4, nothing subtracted; RSS is the peak resident size. The\n"
      "program (tintwell -q) scanned with %s%s.\n"
      "A whole run on a tiny bulletin costs %.3f s (median, for information).\n\n",
      f.rounds, f.rounds == 1 ? "" : "s", f.scan.c_str(),
      f.portableMeasured ? ", its portable build with the portable scan" : "", f.tiny.medianCpu());
  for (const SourceFigures& s : f.sources) printSource(s);
  return printTargets(f);
}

}  // namespace tintwell::bench
