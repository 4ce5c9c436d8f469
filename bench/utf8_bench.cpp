// SPDX-License-Identifier: MIT
// The cost of --utf8 (make bench): whole quiet runs of the program on generated
// bulletins of 40-79-character CR LF lines, all ASCII, with one character in ten and
// with one in two outside ASCII, each converted with and without --utf8 and by a
// plain loop with a 64K-entry table (utf8_table_loop). The runs
// go in rounds, each round running every command once; CPU is user + system time
// of each child from wait4, and the targets are judged on the least of each.
//   BENCH_MB (default 100) and BENCH_ROUNDS (default 5) change the run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "bulletin_generator.h"

namespace {

using tintwell::bench::environmentNumber;
using tintwell::bench::SplitMix64;

namespace fs = std::filesystem;

// Characters a Linux editor's bulletin holds outside ASCII: accents, dashes,
// quotes, box lines, and one without a code page 437 form.
const char* const nonAscii[] = {"é", "ü", "ö", "ä", "ß", "à", "ç", "—", "–", "“",
                                "”", "’", "…", "─", "│", "┌", "┐", "└", "┘", "€"};
constexpr std::uint64_t nonAsciiCount = std::size(nonAscii);

// Lines of 40-79 characters, each outside ASCII with a chance of `percent` in 100.
void writeBulletin(const fs::path& path, std::uint64_t bytes, int percent) {
  SplitMix64 random(19);
  tintwell::bench::writeMadeLines(path.string(), bytes, [&random, percent](std::string& block) {
    const std::uint64_t length = 40 + random.next() % 40;
    for (std::uint64_t i = 0; i < length; ++i) {
      if (static_cast<int>(random.next() % 100) < percent)
        block += nonAscii[random.next() % nonAsciiCount];
      else
        block += static_cast<char>(0x20 + random.next() % 95);
    }
  });
}

// The CPU seconds (user + system) of one child running `arguments` in `folder`.
double runCpuSeconds(const fs::path& folder, const std::vector<const char*>& arguments) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    std::vector<const char*> words = arguments;
    words.push_back(nullptr);
    execv(words[0], const_cast<char* const*>(words.data()));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("a run in " + folder.string() + " failed");
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// What each round runs: the program without and with --utf8, and the table loop,
// which writes a file of its own.
enum class Runner { without, with, loop };
constexpr Runner runners[] = {Runner::without, Runner::with, Runner::loop};

double run(const fs::path& folder, Runner runner) {
  switch (runner) {
    case Runner::without:
      return runCpuSeconds(folder, {TINTWELL_BINARY, "-q"});
    case Runner::with:
      return runCpuSeconds(folder, {TINTWELL_BINARY, "-q", "--utf8"});
    case Runner::loop:
      break;
  }
  return runCpuSeconds(folder, {TINTWELL_TABLE_LOOP, "news.txt", "loop.ans"});
}

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Source {
  const char* name;
  int percent;
  fs::path folder;
  std::vector<double> runs[3];  // by Runner
};

double least(const std::vector<double>& runs) {
  return *std::min_element(runs.begin(), runs.end());
}

double median(std::vector<double> runs) {
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

// A target: the least CPU of one run of a source over the least of another.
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
    const long rounds = std::max(1L, environmentNumber("BENCH_ROUNDS", 5));
    char pattern[] = "/tmp/tintwell-utf8-bench-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    const fs::path root = pattern;
    std::vector<Source> sources = {{"ASCII text", 0, {}, {}},
                                   {"10 % of the characters outside ASCII", 10, {}, {}},
                                   {"50 % of the characters outside ASCII", 50, {}, {}}};
    const Target targets[] = {
        {0, Runner::with, Runner::without, 1.10, "--utf8 / without"},
        {1, Runner::with, Runner::without, 1.80, "--utf8 / without"},
        {1, Runner::with, Runner::loop, 1.20, "--utf8 / 64K-table loop"},
        {2, Runner::with, Runner::loop, 1.20, "--utf8 / 64K-table loop"},
    };
    for (Source& source : sources) {
      source.folder = root / std::to_string(source.percent);
      fs::create_directories(source.folder);
      std::ofstream(source.folder / "tintwell.cfg") << "news.txt news.ans red\r\n";
      writeBulletin(source.folder / "news.txt", static_cast<std::uint64_t>(megabytes) << 20,
                    source.percent);
    }
    // Not counted: ASCII text comes out of --utf8 byte for byte as without it, and
    // the loop writes what the program writes on the mixed text (it has a form for
    // every character the generator uses).
    run(sources[0].folder, Runner::without);
    const std::string plain = contentOf(sources[0].folder / "news.ans");
    run(sources[0].folder, Runner::with);
    const bool asciiUnchanged = contentOf(sources[0].folder / "news.ans") == plain;
    run(sources[1].folder, Runner::with);
    run(sources[1].folder, Runner::loop);
    const std::string converted = contentOf(sources[1].folder / "news.ans");
    const std::string header = "\x1b[0;31m\x1b[2J\r\n";
    const bool loopAgrees =
        converted.starts_with(header) &&
        converted.substr(header.size()) == contentOf(sources[1].folder / "loop.ans");

    for (long round = 0; round < rounds; ++round) {
      for (Source& source : sources) {
        // The order turns from round to round, so no run always finds the caches
        // warmed by another.
        for (std::size_t i = 0; i < std::size(runners); ++i) {
          const Runner runner = runners[(i + static_cast<std::size_t>(round)) % std::size(runners)];
          source.runs[static_cast<int>(runner)].push_back(run(source.folder, runner));
        }
      }
    }

    std::printf(
        "\n--utf8: %ld rounds of whole quiet runs on %ld MB bulletins of 40-79-character "
        "lines; CPU is user + system from wait4\n",
        rounds, megabytes);
    const char* const runnerNames[] = {"without", "with --utf8", "64K-table loop"};
    for (const Source& source : sources) {
      std::printf("\n%s\n  CPU s               least  median   rounds\n", source.name);
      for (Runner runner : runners) {
        const std::vector<double>& runs = source.runs[static_cast<int>(runner)];
        std::printf("  %-18s %6.3f  %6.3f  ", runnerNames[static_cast<int>(runner)], least(runs),
                    median(runs));
        for (double seconds : runs) std::printf(" %.3f", seconds);
        std::printf("\n");
      }
    }
    std::printf("\ntargets, on the least CPU of each (shown, not enforced by the build):\n");
    for (const Target& target : targets) {
      const Source& source = sources[target.source];
      const double ratio = least(source.runs[static_cast<int>(target.measured)]) /
                           least(source.runs[static_cast<int>(target.against)]);
      std::printf("  %-38s %-24s %6.3f <= %4.2f  %s\n", source.name, target.what, ratio,
                  target.most, ratio <= target.most ? "pass" : "FAIL");
    }
    std::printf("  ASCII text with --utf8 byte for byte as without it: %s\n",
                asciiUnchanged ? "yes" : "NO");
    std::printf("  the loop's lines byte for byte those of --utf8: %s\n",
                loopAgrees ? "yes" : "NO");
    fs::remove_all(root);
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "utf8 bench: %s\n", failure.what());
    return 1;
  }
}
