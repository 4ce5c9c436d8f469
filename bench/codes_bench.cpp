// SPDX-License-Identifier: MIT
// The cost of --codes=pipe (make bench). Whole processes, CPU (user + system) and
// peak memory from wait4, in rounds that run every command once each, the order
// turned round every other round; each command with its output on /dev/null and
// into a new file (removed before each run, outside the timing), after a first run
// into files that checks the text without codes comes out of --codes byte for byte
// as without it. The targets are judged on /dev/null: a new file's pages are the
// kernel's work, whose cost swings from run to run. 40-79-byte CR LF lines of
// printable ASCII:
//   without a "|" or "@": --codes at most 1.02 of the run without it (such a line
//     stays on the plain path);
//   with a pipe code of a random value at the start of every line, and at a random
//     place in every line: at most 1.5 of the run without --codes on the same text.
//   BENCH_MB (default 400: shorter runs swing more than the rows differ) and
//   BENCH_ROUNDS (default 11: runs this short need more rounds for their least to
//   hold on a busy machine) change the run.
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

// Where each line's code stands.
enum class CodePlace { none, start, anywhere };

// Printable ASCII but the lead bytes of the codes.
char plainByte(std::uint64_t draw) {
  constexpr std::string_view leads = "|@";
  char byte = static_cast<char>(0x20 + draw % 95);
  while (leads.find(byte) != std::string_view::npos) byte = static_cast<char>(byte + 1);
  return byte;
}

void writeBulletin(const fs::path& path, std::uint64_t bytes, CodePlace place) {
  SplitMix64 random(25);
  tintwell::bench::writeMadeLines(path.string(), bytes, [&random, place](std::string& block) {
    const std::uint64_t length = 40 + random.next() % 40;
    const std::uint64_t codeAt = place == CodePlace::start ? 0 : random.next() % (length + 1);
    for (std::uint64_t i = 0; i <= length; ++i) {
      if (place != CodePlace::none && i == codeAt) {
        const auto value = static_cast<unsigned>(random.next() % 32);
        block += '|';
        block += static_cast<char>('0' + value / 10);
        block += static_cast<char>('0' + value % 10);
      }
      if (i < length) block += plainByte(random.next());
    }
  });
}

// One source's two conversions, in this order: with --codes=pipe, without it.
constexpr std::size_t perSource = 2;

void addConversions(std::vector<Conversion>& all, const fs::path& folder, const char* name) {
  all.push_back(programConversion(std::string(name) + ": --codes=pipe", folder, {"--codes=pipe"}));
  all.push_back(programConversion(std::string(name) + ": without", folder, {}));
}

}  // namespace

int main() {
  try {
    const long megabytes = environmentNumber("BENCH_MB", 400);
    const long rounds = std::max(1L, environmentNumber("BENCH_ROUNDS", 11));
    const tintwell::bench::BenchFolder benchFolder("codes");
    const fs::path& root = benchFolder.root;
    const std::string& report = benchFolder.report;
    struct Source {
      const char* name;  // short, for the table's column
      CodePlace place;
      const char* target;
      double most;
    };
    constexpr Source sources[] = {
        {"none", CodePlace::none, "--codes, text without codes / without --codes", 1.02},
        {"at start", CodePlace::start, "--codes, a code at every line's start / without", 1.5},
        {"anywhere", CodePlace::anywhere, "--codes, a code anywhere in every line / without", 1.5}};
    std::vector<Conversion> conversions;
    for (const Source& source : sources) {
      const fs::path folder = root / source.name;
      fs::create_directories(folder);
      writeBulletin(folder / "news.txt", static_cast<std::uint64_t>(megabytes) << 20, source.place);
      writeConfigurations(folder, "red");
      addConversions(conversions, folder, source.name);
    }
    // Not counted: text without codes comes out of --codes byte for byte as without it.
    const bool same = sameBytesPastHeader(conversions[0], conversions[1], "", report);

    std::vector<Series> all = seriesOf(conversions);
    runRounds(all, rounds, 1, report, TINTWELL_BENCH_DIR);
    for (const Conversion& each : conversions) fs::remove(each.written);

    std::printf(
        "\n--codes: %ld rounds on %ld MB bulletins of 40-79-byte lines, output on /dev/null "
        "and into new files; CPU s\n",
        rounds, megabytes);
    printSeries(all, "s", 1);
    const std::size_t files = conversions.size();
    const auto ratio = [&](std::size_t source, std::size_t offset) {
      return all[offset + source * perSource].leastCpu() /
             all[offset + source * perSource + 1].leastCpu();
    };
    std::printf(
        "\ntargets, on the least CPU of each, output on /dev/null (shown, not enforced by "
        "the build):\n");
    for (std::size_t source = 0; source < std::size(sources); ++source)
      judge(sources[source].target, ratio(source, 0), sources[source].most);
    std::printf("the same into new files (for information: the page cache's share swings):\n");
    for (std::size_t source = 0; source < std::size(sources); ++source)
      std::printf("  %-52s %6.3f\n", sources[source].target, ratio(source, files));
    std::printf("  %-52s %s\n", "text without codes byte for byte as without --codes",
                same ? "yes" : "NO");
    return same ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "codes bench: %s\n", failure.what());
    return 1;
  }
}
