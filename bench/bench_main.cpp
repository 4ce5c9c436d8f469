// SPDX-License-Identifier: MIT
// Converts generated bulletins with the program and does the same prefixing with a
// plain prefixer (the limit a prefixing program can reach), sed and awk, with cat as
// information; the commands run interleaved in rounds, each round running every
// command once, and the least and the median CPU of each are printed, with the
// program's peak memory from 1 MB to a large bulletin. Environment: BENCH_MB (size of
// each bulletin, default 100), BENCH_ROUNDS (default 5), BENCH_MEMORY_MB (the large
// bulletin of the memory check, default 1000), BENCH_KEEP=1 (keep the temporary
// folder), TINTWELL (the binary to measure).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
// What ends the header line after the prefix.
constexpr std::string_view headerTail = "\x1b[2J\r\n";

struct SourcePlan {
  const char* folder;
  const char* title;
  LineLengths lengths;
  const char* colours;
  const char* sameSourceAs;  // a folder whose bulletin this one shares, or null
};

constexpr SourcePlan sourcePlans[] = {
    {"mid", "40-79-byte lines", {40, 79}, "red", nullptr},
    {"short", "1-5-byte lines", {1, 5}, "red", nullptr},
    {"long", "400-500-byte lines", {400, 500}, "red", nullptr},
    {"background", "40-79-byte lines", {40, 79}, "red blue", "mid"},
};

long environmentNumber(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

std::string programPath() {
  const char* chosen = std::getenv("TINTWELL");
  return fs::absolute(chosen && *chosen ? chosen : TINTWELL_BINARY).string();
}

// A folder holding a configuration of one entry and its bulletin.
GeneratedBulletin prepareRunFolder(const fs::path& folder, std::uint64_t bytes, LineLengths lengths,
                                   const std::string& colours) {
  fs::create_directories(folder);
  std::ofstream(folder / "tintwell.cfg", std::ios::binary)
      << sourceName << " " << outputName << " " << colours << "\r\n";
  return writeBulletin((folder / sourceName).string(), bytes, seed, lengths);
}

ChildCost checked(const Command& command) {
  ChildCost cost = runCommand(command);
  if (cost.exitStatus != 0)
    throw std::runtime_error(command.arguments[0] + " ended with status " +
                             std::to_string(cost.exitStatus));
  return cost;
}

// A whole run of the program in its folder, without the output of a run before.
ChildCost programRun(const fs::path& folder, const fs::path& screenLog) {
  fs::remove(folder / outputName);
  return checked(Command{{programPath()}, folder.string(), "/dev/null", screenLog.string(), {}});
}

ChildCost toolRun(std::vector<std::string> arguments, const fs::path& input,
                  const fs::path& output) {
  fs::remove(output);
  return checked(Command{std::move(arguments), ".", input.string(), output.string(), {"LC_ALL=C"}});
}

// The prefix the program wrote in front of its header line.
std::string prefixOf(const fs::path& programOutput) {
  std::string start(256, '\0');
  std::ifstream file(programOutput, std::ios::binary);
  file.read(start.data(), static_cast<std::streamsize>(start.size()));
  std::size_t tail = start.find(headerTail);
  if (tail == std::string::npos) throw std::runtime_error("no header line in the output");
  return start.substr(0, tail);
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

// The program's file is its header line, then exactly the other command's output.
// Read in blocks: the bench stays small, since a child's peak memory counts its
// parent's at the fork.
bool sameAfterHeader(const fs::path& programOutput, const fs::path& other, std::size_t headerSize) {
  std::ifstream program(programOutput, std::ios::binary);
  std::ifstream theirs(other, std::ios::binary);
  program.seekg(static_cast<std::streamoff>(headerSize));
  return program && sameBytesFrom(program, theirs);
}

class Bench {
 public:
  Bench(fs::path root, std::uint64_t bytes, int rounds)
      : root_(std::move(root)), bytes_(bytes), rounds_(rounds) {}

  BenchFigures run() {
    std::printf("generating bulletins in %s ...\n", root_.c_str());
    prepareRunFolder(root_ / "tiny", 200, {}, "red");
    for (const SourcePlan& plan : sourcePlans) prepare(plan);
    std::printf("a first round, not counted, checks every output ...\n");
    for (std::size_t i = 0; i < figures_.sources.size(); ++i) check(i);
    for (int round = 1; round <= rounds_; ++round) {
      std::printf("round %d of %d ...\n", round, rounds_);
      std::fflush(stdout);
      figures_.tiny.runs.push_back(programRun(root_ / "tiny", screen()));
      for (std::size_t i = 0; i < figures_.sources.size(); ++i) measureRound(i);
    }
    figures_.rounds = rounds_;
    measureMemory();
    return figures_;
  }

 private:
  fs::path screen() const { return root_ / "screen.txt"; }
  fs::path out() const { return root_ / "out.txt"; }
  fs::path folderOf(std::size_t i) const { return root_ / sourcePlans[i].folder; }
  fs::path sourceOf(std::size_t i) const { return folderOf(i) / sourceName; }

  void prepare(const SourcePlan& plan) {
    SourceFigures s;
    s.title = plan.title;
    s.colours = plan.colours;
    if (plan.sameSourceAs) {
      fs::path folder = root_ / plan.folder;
      fs::create_directories(folder);
      std::ofstream(folder / "tintwell.cfg", std::ios::binary)
          << sourceName << " " << outputName << " " << plan.colours << "\r\n";
      fs::create_hard_link(root_ / plan.sameSourceAs / sourceName, folder / sourceName);
      for (const SourceFigures& other : figures_.sources) {
        if (other.title == plan.title) {
          s.bytes = other.bytes;
          s.lines = other.lines;
        }
      }
    } else {
      GeneratedBulletin made =
          prepareRunFolder(root_ / plan.folder, bytes_, plan.lengths, plan.colours);
      s.bytes = made.bytes;
      s.lines = made.lines;
    }
    figures_.sources.push_back(std::move(s));
  }

  std::vector<std::string> plainCommand(const std::string& prefix) const {
    return {(fs::path(TINTWELL_BENCH_DIR) / "plain_prefixer").string(), prefix};
  }
  static std::vector<std::string> sedCommand(const std::string& prefix) {
    return {"sed", "s/^/" + prefix + "/"};
  }
  static std::vector<std::string> awkCommand(const std::string& prefix) {
    return {"awk", "{print \"" + prefix + "\" $0}"};
  }

  // Runs the program once, learns the prefix from its header line and compares the
  // peers' outputs with its own.
  void check(std::size_t i) {
    SourceFigures& s = figures_.sources[i];
    programRun(folderOf(i), screen());
    prefixes_.push_back(prefixOf(folderOf(i) / outputName));
    const std::string& prefix = prefixes_.back();
    fs::path program = folderOf(i) / outputName;
    std::size_t headerSize = prefix.size() + headerTail.size();
    toolRun(sedCommand(prefix), sourceOf(i), out());
    s.sameAsSed = sameAfterHeader(program, out(), headerSize);
    toolRun(plainCommand(prefix), sourceOf(i), out());
    s.sameAsPlain = sameAfterHeader(program, out(), headerSize);
    fs::remove(out());
    fs::remove(program);
  }

  void measureRound(std::size_t i) {
    SourceFigures& s = figures_.sources[i];
    const std::string& prefix = prefixes_[i];
    s.program.runs.push_back(programRun(folderOf(i), screen()));
    fs::remove(folderOf(i) / outputName);
    s.plain.runs.push_back(toolRun(plainCommand(prefix), sourceOf(i), out()));
    s.sed.runs.push_back(toolRun(sedCommand(prefix), sourceOf(i), out()));
    s.awk.runs.push_back(toolRun(awkCommand(prefix), sourceOf(i), out()));
    s.cat.runs.push_back(toolRun({"cat"}, sourceOf(i), out()));
    fs::remove(out());
  }

  void measureMemory() {
    std::uint64_t large =
        static_cast<std::uint64_t>(std::max(environmentNumber("BENCH_MEMORY_MB", 1000), 2L)) *
        megabyte;
    std::printf("peak memory at 1 MB and at %.0f MB ...\n", static_cast<double>(large) / 1e6);
    std::fflush(stdout);
    prepareRunFolder(root_ / "memory-small", megabyte, {40, 79}, "red");
    figures_.memorySmall = programRun(root_ / "memory-small", screen());
    fs::remove_all(root_ / "memory-small");
    figures_.memoryLargeBytes =
        prepareRunFolder(root_ / "memory-large", large, {40, 79}, "red").bytes;
    figures_.memoryLarge = programRun(root_ / "memory-large", screen());
    fs::remove_all(root_ / "memory-large");
  }

  fs::path root_;
  std::uint64_t bytes_;
  int rounds_;
  BenchFigures figures_;
  std::vector<std::string> prefixes_;
};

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
  int rounds = static_cast<int>(std::max(environmentNumber("BENCH_ROUNDS", 5), 1L));
  bool keep = environmentNumber("BENCH_KEEP", 0) != 0;
  fs::path root;
  try {
    root = makeTemporaryFolder();
    Bench bench(root, static_cast<std::uint64_t>(sizeMb) * megabyte, rounds);
    BenchFigures figures = bench.run();
    printReport(figures);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench: %s\n", failure.what());
    if (!root.empty() && !keep) fs::remove_all(root);
    return 1;
  }
  if (!keep) fs::remove_all(root);
  return 0;
}
