// Converts a large generated bulletin with the program and does the same prefixing
// with sed and awk, with cat as the copy limit; prints the CPU each one took and the
// program's peak memory. Environment: BENCH_MB (size of the large bulletin, default
// 100), BENCH_REPEAT (runs of each, the cheapest counts; default 3), BENCH_KEEP=1
// (keep the temporary folder), TINTWELL (the binary to measure).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_report.h"
#include "bulletin_generator.h"
#include "child_process.h"

namespace tintwell::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t seed = 20240521;
constexpr std::uint64_t megabyte = 1000 * 1000;
constexpr const char* sourceName = "news.txt";
constexpr const char* outputName = "news.ans";
constexpr const char* configuration = "news.txt news.ans red\r\n";
// What "red" stands for: the prefix of every output line.
constexpr const char* redSequence = "\x1b[0;31m";

long environmentNumber(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

std::string programPath() {
  const char* chosen = std::getenv("TINTWELL");
  return fs::absolute(chosen && *chosen ? chosen : TINTWELL_BINARY).string();
}

// A folder holding the configuration and its one bulletin, ready for a whole run.
std::uint64_t prepareRunFolder(const fs::path& folder, std::uint64_t bytes, BenchFigures* f) {
  fs::create_directories(folder);
  std::ofstream(folder / "tintwell.cfg", std::ios::binary) << configuration;
  GeneratedBulletin made = writeBulletin((folder / sourceName).string(), bytes, seed);
  if (f) {
    f->bulletinBytes = made.bytes;
    f->bulletinLines = made.lines;
  }
  return made.bytes;
}

// The cheapest of `repeats` runs by CPU, with the highest peak memory seen.
// Every run starts as the first does: `before` takes away the output of the run before.
ChildCost cheapestOf(int repeats, const Command& command, const std::function<void()>& before) {
  ChildCost best;
  long peak = 0;
  for (int i = 0; i < repeats; ++i) {
    if (before) before();
    ChildCost cost = runCommand(command);
    if (cost.exitStatus != 0)
      throw std::runtime_error(command.arguments[0] + " ended with status " +
                               std::to_string(cost.exitStatus));
    peak = std::max(peak, cost.peakResidentKilobytes);
    if (i == 0 || cost.cpuSeconds() < best.cpuSeconds()) best = cost;
  }
  best.peakResidentKilobytes = peak;
  return best;
}

Command programRun(const fs::path& folder, const fs::path& screenLog) {
  return Command{{programPath()}, folder.string(), "/dev/null", screenLog.string(), {}};
}

Command toolRun(std::vector<std::string> arguments, const fs::path& input, const fs::path& output) {
  return Command{std::move(arguments), ".", input.string(), output.string(), {"LC_ALL=C"}};
}

bool sameBytesFrom(std::ifstream& a, std::ifstream& b) {
  std::string blockA(1 << 16, '\0');
  std::string blockB(1 << 16, '\0');
  while (a && b) {
    a.read(blockA.data(), static_cast<std::streamsize>(blockA.size()));
    b.read(blockB.data(), static_cast<std::streamsize>(blockB.size()));
    if (a.gcount() != b.gcount() || blockA.compare(0, a.gcount(), blockB, 0, b.gcount()) != 0)
      return false;
  }
  return a.eof() && b.eof();
}

// The program's file is the screen-clearing header line, then exactly sed's output.
bool sameAsSed(const fs::path& programOutput, const fs::path& sedOutput) {
  std::ifstream program(programOutput, std::ios::binary);
  std::ifstream sed(sedOutput, std::ios::binary);
  std::string header = std::string(redSequence) + "\x1b[2J\r\n";
  std::string start(header.size(), '\0');
  program.read(start.data(), static_cast<std::streamsize>(start.size()));
  return program && start == header && sameBytesFrom(program, sed);
}

BenchFigures measure(const fs::path& root, std::uint64_t largeBytes, int repeats) {
  BenchFigures f;
  f.repeats = repeats;
  std::printf("generating bulletins in %s ...\n", root.c_str());
  prepareRunFolder(root / "tiny", 200, nullptr);
  prepareRunFolder(root / "small", megabyte, nullptr);
  prepareRunFolder(root / "large", largeBytes, &f);
  fs::path screen = root / "screen.txt";
  fs::path source = root / "large" / sourceName;
  fs::path out = root / "out.txt";
  fs::path sedOut = root / "sed.txt";
  auto dropOut = [&] { fs::remove(out); };

  std::printf("measuring tintwell (each whole run includes a few seconds of screen waits) ...\n");
  auto dropOutputIn = [](fs::path folder) { return [folder] { fs::remove(folder / outputName); }; };
  f.programTiny =
      cheapestOf(repeats, programRun(root / "tiny", screen), dropOutputIn(root / "tiny"));
  f.programSmall = cheapestOf(1, programRun(root / "small", screen), dropOutputIn(root / "small"));
  f.programLarge =
      cheapestOf(repeats, programRun(root / "large", screen), dropOutputIn(root / "large"));
  std::printf("measuring sed, awk and cat ...\n");
  std::string prefix = std::string("s/^/") + redSequence + "/";
  f.sed =
      cheapestOf(repeats, toolRun({"sed", prefix}, source, sedOut), [&] { fs::remove(sedOut); });
  f.sameAsSed = sameAsSed(root / "large" / outputName, sedOut);
  fs::remove(sedOut);
  fs::remove(root / "large" / outputName);
  std::string print = std::string("{print \"") + redSequence + "\" $0}";
  f.awk = cheapestOf(repeats, toolRun({"awk", print}, source, out), dropOut);
  f.cat = cheapestOf(repeats, toolRun({"cat"}, source, out), dropOut);
  return f;
}

fs::path makeTemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "tintwell-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace
}  // namespace tintwell::bench

int main() {
  using namespace tintwell::bench;
  long sizeMb = std::max(environmentNumber("BENCH_MB", 100), 2L);
  int repeats = static_cast<int>(std::max(environmentNumber("BENCH_REPEAT", 3), 1L));
  fs::path root;
  try {
    root = makeTemporaryFolder();
    BenchFigures figures = measure(root, static_cast<std::uint64_t>(sizeMb) * megabyte, repeats);
    printReport(figures);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench: %s\n", failure.what());
    if (!root.empty() && environmentNumber("BENCH_KEEP", 0) == 0) fs::remove_all(root);
    return 1;
  }
  if (environmentNumber("BENCH_KEEP", 0) == 0) fs::remove_all(root);
  return 0;
}
