// SPDX-License-Identifier: MIT
// The viewer and the quiet start (make bench). Whole processes, CPU (user + system)
// and peak memory from wait4, in rounds that run every command once each, the
// order turned round every other round.
//   --view: a generated board file of colour-coded lines of code page 437 text,
//     shown plain and in colour with stdout on /dev/null, against
//     `iconv -f CP437 -t UTF-8` of the same file; target at most 1.2 of iconv's CPU
//     and a peak under 8 MB.
//   quiet start: a run of a three-line bulletin, quiet (-q) and as a batch run
//     (-n, the picture into a file), with TERM=xterm-256color and with TERM unset;
//     target at most 1.1 of the run without TERM.
//   BENCH_MB (default 110), BENCH_ROUNDS (default 5) and BENCH_TINY_RUNS (runs of
//   the tiny bulletin per round, default 100) change the run.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_series.h"
#include "bench_support.h"
#include "bulletin_generator.h"
#include "child_process.h"

namespace {

namespace fs = std::filesystem;
using tintwell::bench::ChildCost;
using tintwell::bench::Command;
using tintwell::bench::environmentNumber;
using tintwell::bench::judge;
using tintwell::bench::printSeries;
using tintwell::bench::runCommand;
using tintwell::bench::runRounds;
using tintwell::bench::Series;
using tintwell::bench::SplitMix64;

// Lines of 40-79 bytes in the colours of ANSI art: an SGR sequence every few words,
// printable ASCII beside code page 437's letters, shades and box lines, CR LF.
void writeBoardFile(const fs::path& path, std::uint64_t bytes) {
  SplitMix64 random(437);
  tintwell::bench::writeMadeLines(
      path.string(), bytes,
      [&random](std::string& block) {
        const std::uint64_t length = 40 + random.next() % 40;
        for (std::uint64_t i = 0; i < length; ++i) {
          const std::uint64_t pick = random.next() % 100;
          if (pick < 4)
            block += "\x1b[" + std::to_string(30 + random.next() % 8) + ";" +
                     std::to_string(40 + random.next() % 8) + "m";
          else if (pick < 20)
            block += static_cast<char>(0x80 + random.next() % 128);
          else
            block += static_cast<char>(0x20 + random.next() % 95);
        }
      },
      "\x1b[0;1;33;44m\x1b[2J\r\n");
}

}  // namespace

int main() {
  try {
    const long megabytes = environmentNumber("BENCH_MB", 110);
    const long rounds = std::max(1L, environmentNumber("BENCH_ROUNDS", 5));
    const long tinyRuns = std::max(1L, environmentNumber("BENCH_TINY_RUNS", 100));
    const tintwell::bench::BenchFolder benchFolder("view");
    const fs::path& root = benchFolder.root;
    const std::string& report = benchFolder.report;
    const std::string board = (root / "board.ans").string();
    writeBoardFile(board, static_cast<std::uint64_t>(megabytes) << 20);
    std::ofstream(root / "tintwell.cfg") << "news.txt news.ans red\r\n";
    std::ofstream(root / "news.txt") << "one\r\ntwo\r\nthree\r\n";

    std::vector<Series> view = {
        {"iconv -f CP437 -t UTF-8",
         {{"iconv", "-f", "CP437", "-t", "UTF-8", board}, ".", "/dev/null", "/dev/null", {}},
         {}},
        {"tintwell --view",
         {{TINTWELL_BINARY, "--view", board}, ".", "/dev/null", "/dev/null", {}},
         {}},
        {"tintwell --view --color=always",
         {{TINTWELL_BINARY, "--view", "--color=always", board}},
         {}},
    };
    runRounds(view, rounds, 1, report, TINTWELL_BENCH_DIR);

    const std::string folder = root.string();
    const std::string picture = (root / "picture.txt").string();
    const auto tiny = [&](std::vector<std::string> arguments, bool withTerm, bool batch) {
      arguments.insert(arguments.begin(), TINTWELL_BINARY);
      Command command{arguments, folder, "/dev/null", "/dev/null", {}};
      command.environment = {withTerm ? "TERM=xterm-256color" : "TERM"};
      if (batch) command.outputPath = picture;
      return command;
    };
    std::vector<Series> quiet = {
        {"-q, TERM unset", tiny({"-q"}, false, false), {}},
        {"-q, TERM=xterm-256color", tiny({"-q"}, true, false), {}},
        {"-n into a file, TERM unset", tiny({"-n", "-m"}, false, true), {}},
        {"-n into a file, TERM=xterm-256color", tiny({"-n", "-m"}, true, true), {}},
    };
    runRounds(quiet, rounds, tinyRuns, report, TINTWELL_BENCH_DIR);

    std::printf("\n--view: %ld rounds on a %ld MB board file, stdout on /dev/null; CPU s\n", rounds,
                megabytes);
    printSeries(view, "s", 1);
    std::printf("\nquiet start: %ld rounds of %ld runs on a 3-line bulletin; CPU ms\n", rounds,
                tinyRuns);
    printSeries(quiet, "ms", 1000);

    std::printf("\ntargets, on the least CPU of each (shown, not enforced by the build):\n");
    const double iconv = view[0].leastCpu();
    judge("--view / iconv", view[1].leastCpu() / iconv, 1.2);
    judge("--view --color=always / iconv", view[2].leastCpu() / iconv, 1.2);
    const long peak = std::max(view[1].peakKilobytes(), view[2].peakKilobytes());
    std::printf("  %-52s %6ld <  8192  %s\n", "--view peak KB", peak,
                peak < 8192 ? "pass" : "FAIL");
    // The median: a tiny run's least is its noise floor.
    judge("-q with TERM / without (median)", quiet[1].medianCpu() / quiet[0].medianCpu(), 1.1);
    judge("batch run with TERM / without (median)", quiet[3].medianCpu() / quiet[2].medianCpu(),
          1.1);
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "view bench: %s\n", failure.what());
    return 1;
  }
}
