// SPDX-License-Identifier: MIT
#include "bench_report.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace tintwell::bench {
namespace {

// The CPU limits bound ratios of least CPU, and a ratio equal to its limit passes. At 1.1, a
// program run of 0.105 s against 0.100 s gives 1.05 and passes, while 0.115 s gives 1.15 and
// fails.
constexpr double largestMultipleOfRulesLimit = 1.1;
constexpr double largestMultipleOfPlain = 1.1;
constexpr double largestShareOfSedOrAwk = 0.3;
constexpr double largestBackgroundCost = 1.05;
// The portable build's CPU over the program's, the other way round from the ratios against the
// peers.
constexpr double largestPortableCost = 1.4;
constexpr double peakMemoryLimitMegabytes = 8;
// Flat in the file's size: a bulletin thousands of times larger may add at most this.
constexpr double flatMemoryToleranceMegabytes = 1;
// A ratio printed for information, judged against nothing.
constexpr double noTarget = 0;

// Binary megabytes, so 8192 KB is 8.0 here, while bulletin sizes are printed in units of 1e6
// bytes.
double megabytes(long kilobytes) {
  return static_cast<double>(kilobytes) / 1024.0;
}

// The member pointer picks the part of the cost to sort. An even count takes the upper middle (of
// four runs, the third smallest), and no runs give 0. User and system medians are taken apart, may
// come from different runs and need not add up to the median CPU.
double median(const Series& series, double ChildCost::*part) {
  std::vector<double> values;
  for (const ChildCost& run : series.runs) values.push_back(run.*part);
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// An empty optional means that the outputs were never meant to match, which is not the same as
// false.
const char* checkWord(const std::optional<bool>& same) {
  return !same ? "other work" : *same ? "same" : "DIFFERENT";
}

// The rows of one output's series: each command's costs and the program's over it.
void printRows(const SourceFigures& s, const char* output,
               const std::function<const Series&(const Contender&)>& of) {
  std::printf("  %-28s %7s %7s %7s %7s %7s  %-12s %s\n", output, "least", "median", "user", "sys",
              "RSS MB", "output", "ours/this (least, median)");
  // Null when the source has no program contender: the rows are then printed without ratios and
  // without the per-round line.
  const Contender* program = s.find(Role::program);
  for (const Contender& c : s.contenders) {
    const Series& r = of(c);
    std::printf("  %-28s %7.3f %7.3f %7.3f %7.3f %7.1f  %-12s", c.name.c_str(), r.leastCpu(),
                r.medianCpu(), median(r, &ChildCost::userSeconds),
                median(r, &ChildCost::systemSeconds), megabytes(r.peakKilobytes()),
                c.role == Role::program ? "" : checkWord(c.sameOutput));
    // Below 1 means that the program used less CPU than this row's command: 0.050 s against 0.200
    // s prints 0.25. The program's own row gets no ratio.
    if (program && &c != program)
      std::printf(" %5.2f  %5.2f", of(*program).leastCpu() / r.leastCpu(),
                  of(*program).medianCpu() / r.medianCpu());
    std::printf("\n");
  }
  // Kept in the order of the runs, not sorted, so that a drift or a single slow round can be seen.
  if (program) {
    std::printf("  per round, tintwell:");
    for (const ChildCost& run : of(*program).runs) std::printf(" %.3f", run.cpuSeconds());
    std::printf("\n");
  }
}

void printSource(const SourceFigures& s) {
  std::printf("%s, %s: %llu file%s, %.1f MB, %llu lines\n", s.title.c_str(), s.colours.c_str(),
              static_cast<unsigned long long>(s.files), s.files == 1 ? "" : "s",
              static_cast<double>(s.bytes) / 1e6, static_cast<unsigned long long>(s.lines));
  // The lambdas passed here must declare their reference return type. Without it they would return
  // a copy of the Series, and the reference that std::function hands on would dangle.
  if (s.timedOnNull())
    printRows(s, "CPU s, output on /dev/null",
              [](const Contender& c) -> const Series& { return c.onNull; });
  printRows(s, "CPU s, into new files",
            [](const Contender& c) -> const Series& { return c.intoFile; });
  std::printf("\n");
}

// One ratio of the program's least CPU: judged on /dev/null where the source is
// timed there, and into new files for information.
struct Ratio {
  std::string what;
  std::optional<double> onNull;  // none: the source is timed into new files alone
  // Filled for every ratio, but judged only when onNull is empty.
  double intoFile = 0;
  double target = noTarget;
};

// Prints each target as it is judged and keeps the tally for the summary. Figures given for
// information count neither as met nor as failed, so allMet holds as long as no judged target
// failed.
class Targets {
 public:
  void ratio(const std::string& what, double value, double limit) {
    if (limit == noTarget) {
      std::printf("  %-62s %6.3f (for information)\n", what.c_str(), value);
      return;
    }
    // The limit itself passes. A NaN ratio compares false and so counts as failed.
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
  // The conditional yields one of the two counters itself, not its value, so the increment lands
  // in the member.
  void count(bool met) { ++(met ? met_ : failed_); }
  int met_ = 0;
  int failed_ = 0;
};

// The program's least CPU over `role`'s, or `role`'s over the program's.
Ratio ratioOf(const SourceFigures& s, const std::string& what, Role role, double target,
              bool programFirst = true) {
  // Both pointers are used unchecked: the source must have a program contender and one of the
  // given role. sourceRatios looks the role up before each call.
  const Contender& ours = *s.find(Role::program);
  const Contender& other = *s.find(role);
  const auto of = [&](const Series& a, const Series& b) {
    return programFirst ? a.leastCpu() / b.leastCpu() : b.leastCpu() / a.leastCpu();
  };
  // Left empty for a source timed into files alone, whose onNull series have no runs to divide.
  std::optional<double> onNull;
  if (s.timedOnNull()) onNull = of(ours.onNull, other.onNull);
  return {what, onNull, of(ours.intoFile, other.intoFile), target};
}

// Red goes unsaid as the usual colour. Others are added, which keeps two sources with one title
// apart: "40-79-byte lines" and "40-79-byte lines, red blue".
std::string nameOf(const SourceFigures& s) {
  return s.title + (s.colours == "red" ? "" : ", " + s.colours);
}

void sourceRatios(std::vector<Ratio>& ratios, const SourceFigures& s) {
  const std::string name = nameOf(s) + ": ";
  if (s.find(Role::rulesLimit))
    ratios.push_back(
        ratioOf(s, name + "ours / rules limit", Role::rulesLimit, largestMultipleOfRulesLimit));
  // A source with NULs still gets its plain prefixer row in the table, but no ratio against it,
  // since the two do not do the same work there.
  if (s.find(Role::plain) && !s.hasNuls)
    ratios.push_back(
        ratioOf(s, name + "ours / plain prefixer", Role::plain, largestMultipleOfPlain));
  // Each output here replaces its file whole, where the loop writes in place: the
  // files bench holds new outputs to the loop that replaces them.
  if (s.find(Role::loop))
    ratios.push_back(ratioOf(s, name + "ours / one-process loop", Role::loop, noTarget));
  if (s.find(Role::sed))
    ratios.push_back(ratioOf(s, name + "ours / sed", Role::sed, largestShareOfSedOrAwk));
  if (s.find(Role::awk))
    ratios.push_back(ratioOf(s, name + "ours / awk", Role::awk, largestShareOfSedOrAwk));
  // The false puts the portable build on top: 0.130 s against the program's 0.100 s gives 1.3,
  // within the limit of 1.4.
  if (s.find(Role::portable))
    ratios.push_back(
        ratioOf(s, name + "portable build / ours", Role::portable, largestPortableCost, false));
}

// The title alone is not enough, as a source and its background twin share it. The pointer leads
// into f.sources and lasts only as long as that vector is left unchanged.
const SourceFigures* findSource(const BenchFigures& f, const std::string& title,
                                const std::string& colours) {
  for (const SourceFigures& s : f.sources)
    if (s.title == title && s.colours == colours) return &s;
  return nullptr;
}

std::vector<Ratio> ratiosOf(const BenchFigures& f) {
  std::vector<Ratio> ratios;
  for (const SourceFigures& s : f.sources) sourceRatios(ratios, s);
  // These strings must equal the title and colours set in the bench's source plans. When either
  // source is not found, the background ratio is left out without a message.
  const SourceFigures* mid = findSource(f, "40-79-byte lines", "red");
  const SourceFigures* background = findSource(f, "40-79-byte lines", "red blue");
  if (mid && background) {
    const Contender& without = *mid->find(Role::program);
    const Contender& with = *background->find(Role::program);
    // Both sources hold the same text, so the ratio shows the cost of the second colour alone:
    // 0.104 s over 0.100 s is 1.04, within 1.05.
    ratios.push_back(
        {"background colour: with / without", with.onNull.leastCpu() / without.onNull.leastCpu(),
         with.intoFile.leastCpu() / without.intoFile.leastCpu(), largestBackgroundCost});
  }
  return ratios;
}

void memoryTargets(Targets& t, const BenchFigures& f) {
  for (const SourceFigures& s : f.sources) {
    const Contender& ours = *s.find(Role::program);
    // The higher peak of the two ways of output is judged. A series without runs reports 0, so a
    // source timed into files alone is judged on its file runs.
    t.ratio(nameOf(s) + ": peak RSS of ours, MB",
            megabytes(std::max(ours.onNull.peakKilobytes(), ours.intoFile.peakKilobytes())),
            peakMemoryLimitMegabytes);
  }
  double small = megabytes(f.memorySmall.peakResidentKilobytes);
  double large = megabytes(f.memoryLarge.peakResidentKilobytes);
  std::printf(
      "  peak RSS of ours, output on /dev/null: %.1f MB at 1 MB, %.1f MB at %.0f MB (%.1f MB "
      "at 1 MB into a new file)\n",
      small, large, static_cast<double>(f.memoryLargeBytes) / 1e6,
      megabytes(f.memorySmallIntoFile.peakResidentKilobytes));
  t.ratio("peak RSS at the large bulletin, MB", large, peakMemoryLimitMegabytes);
  // Only growth counts against the limit: 3.0 MB growing to 3.6 MB gives 0.6 and passes, and a
  // large run that peaks lower gives a negative value and passes too.
  t.ratio("peak RSS growth from 1 MB to the large bulletin, MB", large - small,
          flatMemoryToleranceMegabytes);
}

bool printTargets(const BenchFigures& f) {
  const std::vector<Ratio> ratios = ratiosOf(f);
  std::printf(
      "targets, on the least CPU of each, output on /dev/null (shown, not enforced by the "
      "build):\n");
  Targets t;
  // Each ratio is judged once, here or in the next group, depending on whether it has a /dev/null
  // figure.
  for (const Ratio& r : ratios)
    if (r.onNull) t.ratio(r.what, *r.onNull, r.target);
  std::printf("timed into new files alone:\n");
  for (const Ratio& r : ratios)
    if (!r.onNull) t.ratio(r.what, r.intoFile, r.target);
  std::printf("peak memory:\n");
  memoryTargets(t, f);
  bool identical = true;
  // Contenders without a verdict, such as the program itself and commands doing other work, count
  // as true, so only a real mismatch fails the check.
  for (const SourceFigures& s : f.sources)
    for (const Contender& c : s.contenders) identical &= c.sameOutput.value_or(true);
  t.check("every output that does the same work is the program's", identical);
  t.summary();
  std::printf("the same ratios into new files (for information: the page cache's share swings):\n");
  // Printed straight, not through the tally, so these figures cannot change the result.
  for (const Ratio& r : ratios)
    if (r.onNull) std::printf("  %-62s %6.3f\n", r.what.c_str(), r.intoFile);
  return t.allMet();
}

}  // namespace

// Returns the first match, or null when the role was not measured. The pointer is void once a
// contender is added to the vector.
const Contender* SourceFigures::find(Role role) const {
  for (const Contender& c : contenders)
    if (c.role == role) return &c;
  return nullptr;
}

// The caller in main drops the result, so a missed target shows in the text but not in the exit
// status.
bool printReport(const BenchFigures& f) {
  std::printf(
      "\nTINTWELL benchmark: %ld round%s, each running every command once, the order\n"
      "turned round every other round; each command with its output on /dev/null and\n"
      "into a new file (removed before each run). CPU is user + system of each whole\n"
      "run, from the launcher's wait4, nothing subtracted; RSS is the peak resident\n"
      "size. The program (tintwell -q) scanned with %s%s.\n"
      "A whole run on a tiny bulletin costs %.4f s on /dev/null and %.4f s into a new\n"
      "file (median, for information).\n\n",
      f.rounds, f.rounds == 1 ? "" : "s", f.scan.c_str(),
      f.portableMeasured ? ", its portable build with the portable scan" : "",
      f.tinyOnNull.medianCpu(), f.tinyIntoFile.medianCpu());
  for (const SourceFigures& s : f.sources) printSource(s);
  return printTargets(f);
}

}  // namespace tintwell::bench
