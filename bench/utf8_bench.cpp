// SPDX-License-Identifier: MIT
// The cost of --utf8 (make bench): whole quiet runs of the program on generated
// bulletins of 40-79-character CR LF lines, all ASCII, with one character in ten and
// with one in two outside ASCII, each converted with and without --utf8 and by a
// plain loop with a 64K-entry table (utf8_table_loop). Whole processes, CPU (user +
// system) and peak memory from wait4, in rounds that run every command once each,
// the order turned round every other round; each command with its output on
// /dev/null and into a new file (removed before each run, outside the timing). The
// targets are judged on /dev/null: a new file's pages are the kernel's work, whose
// cost swings from run to run. An output that already holds the same bytes is not
// the measure: the program then compares instead of writing (the files bench).
//   BENCH_MB (default 100) and BENCH_ROUNDS (default 11: runs this short need more
//   rounds for their least to hold on a busy machine) change the run.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_series.h"
#include "bench_support.h"
#include "bulletin_generator.h"
#include "child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace tintwell::bench;

// Characters a Linux editor's bulletin holds outside ASCII: accents, dashes,
// quotes, box lines, and one without a code page 437 form.
const char* const nonAscii[] = {"é", "ü", "ö", "ä", "ß", "à", "ç", "—", "–", "“",
                                "”", "’", "…", "─", "│", "┌", "┐", "└", "┘", "€"};
constexpr std::uint64_t nonAsciiCount = std::size(nonAscii);

// Lines of 40-79 characters, each outside ASCII with a chance of `percent` in 100.
void writeBulletin(const fs::path& path, std::uint64_t bytes, int percent) {
  SplitMix64 random(19);
  writeMadeLines(path.string(), bytes, [&random, percent](std::string& block) {
    const std::uint64_t length = 40 + random.next() % 40;
    for (std::uint64_t i = 0; i < length; ++i) {
      if (static_cast<int>(random.next() % 100) < percent)
        block += nonAscii[random.next() % nonAsciiCount];
      else
        block += static_cast<char>(0x20 + random.next() % 95);
    }
  });
}

// One source's three conversions, in this order: without --utf8, with it, the loop.
constexpr std::size_t perSource = 3;
enum Runner : std::size_t { without, with, loop };

void addConversions(std::vector<Conversion>& all, const fs::path& folder, const char* name) {
  all.push_back(programConversion(std::string(name) + ": without", folder, {}));
  all.push_back(programConversion(std::string(name) + ": --utf8", folder, {"--utf8"}));
  all.push_back(peerConversion(std::string(name) + ": 64K-table loop", folder,
                               {benchHelper("utf8_table_loop")}));
}

// A target: one conversion of a source over another of the same source.
struct Target {
  std::size_t source;
  Runner measured;
  Runner against;
  double most;
  const char* what;
};

}  // namespace

int main() {
  try {
    const long megabytes = environmentNumber("BENCH_MB", 100);
    const long rounds = std::max(1L, environmentNumber("BENCH_ROUNDS", 11));
    const tintwell::bench::BenchFolder benchFolder("utf8");
    const fs::path& root = benchFolder.root;
    const std::string& report = benchFolder.report;
    struct Source {
      const char* name;
      const char* shortName;
      int percent;
    };
    constexpr Source sources[] = {{"ASCII text", "ASCII", 0},
                                  {"10 % of the characters outside ASCII", "10 %", 10},
                                  {"50 % of the characters outside ASCII", "50 %", 50}};
    std::vector<Conversion> conversions;
    for (const Source& source : sources) {
      const fs::path folder = root / std::to_string(source.percent);
      fs::create_directories(folder);
      writeBulletin(folder / "news.txt", static_cast<std::uint64_t>(megabytes) << 20,
                    source.percent);
      writeConfigurations(folder, "red");
      addConversions(conversions, folder, source.shortName);
    }
    const auto conversion = [&](std::size_t source, Runner runner) -> const Conversion& {
      return conversions[source * perSource + runner];
    };

    // Not counted: ASCII text comes out of --utf8 byte for byte as without it (the
    // header line is the same too), and the loop writes what the program writes on
    // the mixed text (it has a form for every character the generator uses).
    const bool asciiUnchanged =
        sameBytesPastHeader(conversion(0, with), conversion(0, without), "", report);
    const bool loopAgrees = sameBytesPastHeader(conversion(1, with), conversion(1, loop),
                                                "\x1b[0;31m\x1b[2J\r\n", report);

    std::vector<Series> all = seriesOf(conversions);
    runRounds(all, rounds, 1, report, TINTWELL_BENCH_DIR);
    for (const Conversion& each : conversions) fs::remove(each.written);

    std::printf(
        "\n--utf8: %ld rounds of whole quiet runs on %ld MB bulletins of 40-79-character "
        "lines, output on /dev/null and into new files; CPU s\n",
        rounds, megabytes);
    printSeries(all, "s", 1);
    const Target targets[] = {
        {0, with, without, 1.10, "--utf8 / without"},
        {1, with, without, 1.80, "--utf8 / without"},
        {1, with, loop, 1.20, "--utf8 / 64K-table loop"},
        {2, with, loop, 1.20, "--utf8 / 64K-table loop"},
    };
    const std::size_t files = conversions.size();
    const auto ratio = [&](const Target& target, std::size_t offset) {
      return all[offset + target.source * perSource + target.measured].leastCpu() /
             all[offset + target.source * perSource + target.against].leastCpu();
    };
    std::printf(
        "\ntargets, on the least CPU of each, output on /dev/null (shown, not enforced by "
        "the build):\n");
    for (const Target& target : targets) {
      const std::string what = std::string(sources[target.source].shortName) + ": " + target.what;
      judge(what.c_str(), ratio(target, 0), target.most);
    }
    std::printf("the same into new files (for information: the page cache's share swings):\n");
    for (const Target& target : targets) {
      const std::string what = std::string(sources[target.source].shortName) + ": " + target.what;
      std::printf("  %-52s %6.3f\n", what.c_str(), ratio(target, files));
    }
    std::printf("  %-52s %s\n", "ASCII text with --utf8 byte for byte as without it",
                asciiUnchanged ? "yes" : "NO");
    std::printf("  %-52s %s\n", "the loop's lines byte for byte those of --utf8",
                loopAgrees ? "yes" : "NO");
    return asciiUnchanged && loopAgrees ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "utf8 bench: %s\n", failure.what());
    return 1;
  }
}
