// SPDX-License-Identifier: MIT
// The cost of --wrap and of NUL text (make bench). Whole processes, CPU (user +
// system) and peak memory from wait4, in rounds that run every command once each,
// the order turned round every other round; each command with its output on
// /dev/null (the program writes a device in place) and into a new file (removed
// before each run), after a first run into files that checks each command's bytes
// against the program's. The targets are judged on /dev/null: a new file's pages
// are the kernel's work, whose cost swings from run to run.
//   --wrap at 79 columns on lines of words (one byte in six a space), against a C
//     loop of the same rules (wrap_loop): 400-500-byte lines and 20-120-byte lines,
//     target at most 1.5 of the loop; 40-79-byte lines, the typical bulletin, target
//     at most 1.3 of the run without --wrap.
//   40-79-byte lines with a NUL in every 8 bytes, against the rules limit
//     (rules_prefixer), target at most 1.05.
//   BENCH_MB (default 100) and BENCH_ROUNDS (default 11: runs this short need more
//   rounds for their least to hold on a busy machine) change the run.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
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

constexpr const char* prefix = "\x1b[0;31m";
constexpr const char* wrapColumns = "79";

struct Shape {
  std::uint64_t shortest;
  std::uint64_t longest;
  std::uint64_t nulEvery;  // 0: none
};

// CR LF lines of printable ASCII: words, one byte in six a space; or, with NULs,
// any printable byte and a NUL in every `nulEvery`.
void writeBulletin(const fs::path& path, std::uint64_t bytes, Shape shape) {
  SplitMix64 random(79);
  tintwell::bench::writeMadeLines(path.string(), bytes, [&random, shape](std::string& block) {
    const std::uint64_t length =
        shape.shortest + random.next() % (shape.longest - shape.shortest + 1);
    for (std::uint64_t i = 0; i < length; ++i) {
      const std::uint64_t draw = random.next();
      if (shape.nulEvery)
        block +=
            i % shape.nulEvery == shape.nulEvery - 1 ? '\0' : static_cast<char>(0x20 + draw % 95);
      else
        block += draw % 6 == 0 ? ' ' : static_cast<char>(0x21 + draw / 6 % 94);
    }
  });
}

// A folder with its bulletin and its two configurations.
fs::path prepare(const fs::path& root, const char* name, std::uint64_t bytes, Shape shape) {
  const fs::path folder = root / name;
  fs::create_directories(folder);
  writeBulletin(folder / "news.txt", bytes, shape);
  writeConfigurations(folder, "red");
  return folder;
}

Conversion ours(const char* name, const fs::path& folder, bool wrap) {
  return programConversion(name, folder,
                           wrap ? std::vector<std::string>{"-w"} : std::vector<std::string>{});
}

}  // namespace

int main() {
  try {
    const long megabytes = environmentNumber("BENCH_MB", 100);
    const long rounds = std::max(1L, environmentNumber("BENCH_ROUNDS", 11));
    const tintwell::bench::BenchFolder benchFolder("wrap");
    const fs::path& root = benchFolder.root;
    const std::string& report = benchFolder.report;
    const auto bytes = static_cast<std::uint64_t>(megabytes) << 20;
    const fs::path longLines = prepare(root, "long", bytes, {400, 500, 0});
    const fs::path mixedLines = prepare(root, "mixed", bytes, {20, 120, 0});
    const fs::path typical = prepare(root, "typical", bytes, {40, 79, 0});
    const fs::path nul = prepare(root, "nul", bytes, {40, 79, 8});
    const std::vector<std::string> wrapLoop = {benchHelper("wrap_loop"), prefix, wrapColumns};
    const std::vector<std::string> rulesLimit = {benchHelper("rules_prefixer"), prefix};

    const std::vector<Conversion> contenders = {
        ours("400-500: tintwell -w", longLines, true),
        peerConversion("400-500: wrap loop", longLines, wrapLoop),
        ours("20-120: tintwell -w", mixedLines, true),
        peerConversion("20-120: wrap loop", mixedLines, wrapLoop),
        ours("20-120: tintwell", mixedLines, false),
        ours("40-79: tintwell -w", typical, true),
        ours("40-79: tintwell", typical, false),
        ours("NUL in 8: tintwell", nul, false),
        peerConversion("NUL in 8: rules limit", nul, rulesLimit),
    };
    std::vector<Series> all = seriesOf(contenders);
    const std::string header = std::string(prefix) + "\x1b[2J\r\n";
    const bool same = sameBytesPastHeader(contenders[0], contenders[1], header, report) &&
                      sameBytesPastHeader(contenders[2], contenders[3], header, report) &&
                      sameBytesPastHeader(contenders[7], contenders[8], header, report);
    runRounds(all, rounds, 1, report, TINTWELL_BENCH_DIR);
    for (const Conversion& contender : contenders) fs::remove(contender.written);

    std::printf(
        "\n--wrap and NUL text: %ld rounds on %ld MB bulletins, output on /dev/null and "
        "into new files; CPU s\n",
        rounds, megabytes);
    printSeries(all, "s", 1);
    // On the least CPU of each: the pairs on /dev/null, and the same pairs into new
    // files (after the /dev/null series).
    const std::size_t files = contenders.size();
    const auto ratio = [&](std::size_t a, std::size_t b) {
      return all[a].leastCpu() / all[b].leastCpu();
    };
    struct Pair {
      const char* what;
      std::size_t of;
      std::size_t against;
      double target;  // 0: for information
    };
    constexpr Pair pairs[] = {
        {"--wrap, 400-500-byte lines / wrap loop", 0, 1, 1.5},
        {"--wrap, 20-120-byte lines / wrap loop", 2, 3, 1.5},
        {"--wrap, 20-120-byte lines / without", 2, 4, 0},
        {"--wrap, 40-79-byte lines / without", 5, 6, 1.3},
        {"a NUL in every 8 bytes / rules limit", 7, 8, 1.05},
    };
    std::printf(
        "\ntargets, on the least CPU of each, output on /dev/null (shown, not enforced "
        "by the build):\n");
    for (const Pair& pair : pairs) {
      if (pair.target > 0)
        judge(pair.what, ratio(pair.of, pair.against), pair.target);
      else
        std::printf("  %-52s %6.3f (for information)\n", pair.what, ratio(pair.of, pair.against));
    }
    std::printf("the same into new files (for information: the page cache's share swings):\n");
    for (const Pair& pair : pairs)
      std::printf("  %-52s %6.3f\n", pair.what, ratio(files + pair.of, files + pair.against));
    std::printf("  %-52s %s\n", "each peer writes the program's bytes", same ? "yes" : "NO");
    return same ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "wrap bench: %s\n", failure.what());
    return 1;
  }
}
