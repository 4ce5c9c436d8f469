// SPDX-License-Identifier: MIT
// The cost of --utf8 (make bench): whole quiet runs of the program on generated
// bulletins of 40-79-character CR LF lines, once all ASCII and once with one
// character in ten outside ASCII, each converted with and without --utf8. The runs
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
  std::ofstream out(path, std::ios::binary);
  SplitMix64 random(19);
  std::string block;
  std::uint64_t written = 0;
  while (written < bytes) {
    block.clear();
    while (block.size() < (1 << 20)) {
      const std::uint64_t length = 40 + random.next() % 40;
      for (std::uint64_t i = 0; i < length; ++i) {
        if (static_cast<int>(random.next() % 100) < percent)
          block += nonAscii[random.next() % nonAsciiCount];
        else
          block += static_cast<char>(0x20 + random.next() % 95);
      }
      block += "\r\n";
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    written += block.size();
  }
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The CPU seconds (user + system) of one run of the program in `folder`.
double runCpuSeconds(const fs::path& folder, bool utf8) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    const char* arguments[] = {TINTWELL_BINARY, "-q", utf8 ? "--utf8" : nullptr, nullptr};
    execv(TINTWELL_BINARY, const_cast<char* const*>(arguments));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("a run in " + folder.string() + " failed");
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Source {
  const char* name;
  int percent;
  double target;
  fs::path folder;
  std::vector<double> without;
  std::vector<double> with;
};

double least(const std::vector<double>& runs) {
  return *std::min_element(runs.begin(), runs.end());
}

double median(std::vector<double> runs) {
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

}  // namespace

int main() {
  try {
    const long megabytes = environmentNumber("BENCH_MB", 100);
    const long rounds = std::max(1L, environmentNumber("BENCH_ROUNDS", 5));
    char pattern[] = "/tmp/tintwell-utf8-bench-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    const fs::path root = pattern;
    std::vector<Source> sources = {{"ASCII text", 0, 1.2, {}, {}, {}},
                                   {"10 % of the characters outside ASCII", 10, 2.5, {}, {}, {}}};
    for (Source& source : sources) {
      source.folder = root / std::to_string(source.percent);
      fs::create_directories(source.folder);
      std::ofstream(source.folder / "tintwell.cfg") << "news.txt news.ans red\r\n";
      writeBulletin(source.folder / "news.txt", static_cast<std::uint64_t>(megabytes) << 20,
                    source.percent);
    }
    // Not counted: ASCII text comes out of --utf8 byte for byte as without it.
    runCpuSeconds(sources[0].folder, false);
    const std::string plain = contentOf(sources[0].folder / "news.ans");
    runCpuSeconds(sources[0].folder, true);
    const bool asciiUnchanged = contentOf(sources[0].folder / "news.ans") == plain;

    for (long round = 0; round < rounds; ++round) {
      for (Source& source : sources) {
        // The order alternates, so neither run always finds the caches warmed by the other.
        const bool utf8First = round % 2 == 1;
        const double first = runCpuSeconds(source.folder, utf8First);
        const double second = runCpuSeconds(source.folder, !utf8First);
        source.with.push_back(utf8First ? first : second);
        source.without.push_back(utf8First ? second : first);
      }
    }

    std::printf(
        "\n--utf8: %ld rounds of whole quiet runs on %ld MB bulletins of 40-79-character "
        "lines; CPU is user + system from wait4\n",
        rounds, megabytes);
    for (const Source& source : sources) {
      std::printf("\n%s\n  CPU s               least  median   rounds\n", source.name);
      for (const auto* runs : {&source.without, &source.with}) {
        std::printf("  %-18s %6.3f  %6.3f  ", runs == &source.with ? "with --utf8" : "without",
                    least(*runs), median(*runs));
        for (double seconds : *runs) std::printf(" %.3f", seconds);
        std::printf("\n");
      }
    }
    std::printf("\ntargets, on the least CPU of each (shown, not enforced by the build):\n");
    for (const Source& source : sources) {
      const double ratio = least(source.with) / least(source.without);
      const bool pass = ratio <= source.target;
      std::printf("  %-40s with / without %6.3f <= %4.2f  %s\n", source.name, ratio, source.target,
                  pass ? "pass" : "FAIL");
    }
    std::printf("  ASCII text with --utf8 byte for byte as without it: %s\n",
                asciiUnchanged ? "yes" : "NO");
    fs::remove_all(root);
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "utf8 bench: %s\n", failure.what());
    return 1;
  }
}
