// SPDX-License-Identifier: MIT
// The cost of --codes=pipe (make bench). Whole processes, CPU (user + system) and
// peak memory from wait4, in rounds that run every command once each, the order
// turned round every other round; outputs on /dev/null (the program writes a device
// in place), after a first run into files that checks the text without codes comes
// out of --codes byte for byte as without it. 40-79-byte CR LF lines of printable
// ASCII:
//   without a "|" or "@": --codes at most 1.02 of the run without it (such a line
//     stays on the plain path);
//   with a pipe code of a random value at the start of every line, and at a random
//     place in every line: at most 1.5 of the run without --codes on the same text.
//   BENCH_MB (default 100) and BENCH_ROUNDS (default 5) change the run.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

// A folder with its bulletin and two configurations: into a file, onto /dev/null.
fs::path prepare(const fs::path& root, const char* name, std::uint64_t bytes, CodePlace place) {
  const fs::path folder = root / name;
  fs::create_directories(folder);
  writeBulletin(folder / "news.txt", bytes, place);
  std::ofstream(folder / "file.cfg") << "news.txt news.ans red\r\n";
  std::ofstream(folder / "null.cfg") << "news.txt /dev/null red\r\n";
  return folder;
}

Command program(const fs::path& folder, bool codes, const char* configuration = "null.cfg") {
  Command command{
      {TINTWELL_BINARY, "-q", "-c", configuration}, folder.string(), "/dev/null", "/dev/null", {}};
  if (codes) command.arguments.push_back("--codes=pipe");
  return command;
}

// The program's output into a file, with or without --codes.
std::string outputOf(const fs::path& folder, bool codes, const std::string& report) {
  const std::string launcher = (fs::path(TINTWELL_BENCH_DIR) / "launcher").string();
  if (runCommand(program(folder, codes, "file.cfg"), launcher, report).exitStatus != 0)
    throw std::runtime_error("a run in " + folder.string() + " failed");
  std::ifstream in(folder / "news.ans", std::ios::binary);
  std::string content(std::istreambuf_iterator<char>(in), {});
  fs::remove(folder / "news.ans");
  return content;
}

}  // namespace

int main() {
  try {
    const long megabytes = environmentNumber("BENCH_MB", 100);
    const long rounds = std::max(1L, environmentNumber("BENCH_ROUNDS", 5));
    char pattern[] = "/tmp/tintwell-codes-bench-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    const fs::path root = pattern;
    const std::string report = (root / "report").string();
    const auto bytes = static_cast<std::uint64_t>(megabytes) << 20;
    const fs::path plain = prepare(root, "plain", bytes, CodePlace::none);
    const fs::path start = prepare(root, "start", bytes, CodePlace::start);
    const fs::path anywhere = prepare(root, "anywhere", bytes, CodePlace::anywhere);
    const bool same = outputOf(plain, true, report) == outputOf(plain, false, report);

    std::vector<Series> all = {
        {"no codes: tintwell --codes=pipe", program(plain, true), {}},
        {"no codes: tintwell", program(plain, false), {}},
        {"code at line start: --codes=pipe", program(start, true), {}},
        {"code at line start: tintwell", program(start, false), {}},
        {"code anywhere: --codes=pipe", program(anywhere, true), {}},
        {"code anywhere: tintwell", program(anywhere, false), {}},
    };
    runRounds(all, rounds, 1, report, TINTWELL_BENCH_DIR);

    std::printf(
        "\n--codes: %ld rounds on %ld MB bulletins of 40-79-byte lines, output on /dev/null; "
        "CPU s\n",
        rounds, megabytes);
    printSeries(all, "s", 1);
    std::printf("\ntargets, on the least CPU of each (shown, not enforced by the build):\n");
    const auto ratio = [&](std::size_t a, std::size_t b) {
      return all[a].leastCpu() / all[b].leastCpu();
    };
    judge("--codes, text without codes / without --codes", ratio(0, 1), 1.02);
    judge("--codes, a code at every line's start / without", ratio(2, 3), 1.5);
    judge("--codes, a code anywhere in every line / without", ratio(4, 5), 1.5);
    std::printf("  %-52s %s\n", "text without codes byte for byte as without --codes",
                same ? "yes" : "NO");
    fs::remove_all(root);
    return same ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "codes bench: %s\n", failure.what());
    return 1;
  }
}
