// SPDX-License-Identifier: MIT
// Converts generated bulletins with whole runs of the program (tintwell -q) and does
// the same work with the limits of such a program: a prefixer that follows the
// program's own line rules with the best scan at hand, a plain memchr prefixer, and
// for many small bulletins a one-process loop over them; with sed and awk, the
// portable build of the program when there is one, and cat for information. The
// commands run in rounds, each round running every command once in an order rotated
// from round to round; the least and the median CPU of each are printed, with its
// peak memory, and the targets. Environment: BENCH_MB (size of each large bulletin,
// default 100), BENCH_FILES (how many small bulletins, default 10000), BENCH_ROUNDS
// (default 5), BENCH_MEMORY_MB (the large bulletin of the memory check, default
// 4000), BENCH_KEEP=1 (keep the temporary folder), TINTWELL (the binary to measure),
// TINTWELL_PORTABLE (its portable build; none when empty).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_report.h"
#include "bench_support.h"
#include "bulletin_generator.h"
#include "child_process.h"
#include "convert/block_scan.h"

namespace tintwell::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t seed = 20240521;
constexpr std::uint64_t megabyte = 1000 * 1000;
constexpr std::uint64_t smallBulletinBytes = 1000;
constexpr const char* sourceName = "news.txt";
constexpr const char* outputName = "news.ans";
// What ends the header line after the prefix.
constexpr std::string_view headerTail = "\x1b[2J\r\n";

struct SourcePlan {
  const char* folder;
  const char* title;
  LineShape shape;
  const char* colours;
  const char* sameSourceAs;  // a folder whose bulletin this one shares, or null
};

constexpr SourcePlan sourcePlans[] = {
    {"mid", "40-79-byte lines", {40, 79}, "red", nullptr},
    {"mixed", "20-120-byte lines, 4% TAB, 29% high", {20, 120, 4, 29}, "red", nullptr},
    {"short", "1-5-byte lines", {1, 5}, "red", nullptr},
    {"long", "400-500-byte lines", {400, 500}, "red", nullptr},
    {"nul", "40-79-byte lines, NUL in 8", {40, 79, 0, 0, 8}, "red", nullptr},
    {"background", "40-79-byte lines", {40, 79}, "red blue", "mid"},
};
constexpr const char* manyFolder = "many";

std::string binaryPath(const char* variable, const char* built) {
  const char* chosen = std::getenv(variable);
  if (chosen) return *chosen ? fs::absolute(chosen).string() : std::string();
  return built;
}

std::string helper(const char* name) {
  return (fs::path(TINTWELL_BENCH_DIR) / name).string();
}

void writeConfiguration(const fs::path& folder, const std::string& lines) {
  std::ofstream(folder / "tintwell.cfg", std::ios::binary) << lines;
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

// Whether `other` is the program's file from `skip` bytes on. Read in blocks: the
// bench stays small.
bool sameFrom(const fs::path& programOutput, std::size_t skip, const fs::path& other) {
  std::ifstream program(programOutput, std::ios::binary);
  std::ifstream theirs(other, std::ios::binary);
  program.seekg(static_cast<std::streamoff>(skip));
  return program && theirs && sameBytesFrom(program, theirs);
}

// A command of a source: how to run it and what to clear before each run.
struct Runner {
  Command command;
  std::vector<fs::path> outputs;  // removed before each run, outside the timing
};

class Bench {
 public:
  Bench(fs::path root, std::uint64_t bytes, std::uint64_t files, int rounds)
      : root_(std::move(root)),
        bytes_(bytes),
        files_(files),
        rounds_(rounds),
        program_(binaryPath("TINTWELL", TINTWELL_BINARY)),
        portable_(binaryPath("TINTWELL_PORTABLE", TINTWELL_PORTABLE_BINARY)) {
    if (!portable_.empty() && !fs::exists(portable_)) portable_.clear();
  }

  BenchFigures run() {
    figures_.scan = blockScanName(fastestBlockScan());
    if (std::getenv("TINTWELL") && *std::getenv("TINTWELL"))
      figures_.scan += " (as this bench's build would choose it)";
    figures_.portableMeasured = !portable_.empty();
    std::printf("generating bulletins in %s ...\n", root_.c_str());
    std::fflush(stdout);
    prepareSingle(root_ / "tiny", 200, {40, 79}, "red");
    for (const SourcePlan& plan : sourcePlans) prepare(plan);
    prepareMany();
    std::printf("a first round, not counted, checks every output ...\n");
    std::fflush(stdout);
    for (std::size_t i = 0; i < runners_.size(); ++i) check(i);
    for (int round = 0; round < rounds_; ++round) {
      std::printf("round %d of %d ...\n", round + 1, rounds_);
      std::fflush(stdout);
      figures_.tiny.runs.push_back(measure(programRunner(root_ / "tiny", program_, 1)));
      for (std::size_t i = 0; i < runners_.size(); ++i) measureRound(i, round);
    }
    figures_.rounds = rounds_;
    measureMemory();
    return figures_;
  }

 private:
  fs::path out() const { return root_ / "out.txt"; }
  fs::path report() const { return root_ / "launcher-report.txt"; }

  // One run. Its outputs are removed at once unless they are to be compared: a
  // file removed before the system writes it out costs no writeback, which would
  // otherwise fall on the commands that follow.
  ChildCost measure(const Runner& runner, bool keepOutputs = false) {
    for (const fs::path& output : runner.outputs) fs::remove(output);
    ChildCost cost = runCommand(runner.command, helper("launcher"), report().string());
    if (cost.exitStatus != 0)
      throw std::runtime_error(runner.command.arguments[0] + " ended with status " +
                               std::to_string(cost.exitStatus));
    if (!keepOutputs)
      for (const fs::path& output : runner.outputs) fs::remove(output);
    return cost;
  }

  GeneratedBulletin prepareSingle(const fs::path& folder, std::uint64_t bytes, LineShape shape,
                                  const std::string& colours) {
    fs::create_directories(folder);
    writeConfiguration(folder, std::string(sourceName) + " " + outputName + " " + colours + "\r\n");
    return writeBulletin((folder / sourceName).string(), bytes, seed, shape);
  }

  Runner programRunner(const fs::path& folder, const std::string& binary,
                       std::uint64_t files) const {
    Runner runner{Command{{binary, "-q"}, folder.string(), "/dev/null", "/dev/null", {}}, {}};
    if (files == 1) runner.outputs.push_back(folder / outputName);
    for (std::uint64_t i = 0; files > 1 && i < files; ++i)
      runner.outputs.push_back(folder / manyName(i, ".ans"));
    return runner;
  }

  Runner toolRunner(std::vector<std::string> arguments, const fs::path& input) const {
    return {Command{std::move(arguments), ".", input.string(), out().string(), {"LC_ALL=C"}},
            {out()}};
  }

  static std::string manyName(std::uint64_t i, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "b%05llu%s", static_cast<unsigned long long>(i), extension);
    return name;
  }

  void prepare(const SourcePlan& plan) {
    SourceFigures s;
    s.title = plan.title;
    s.colours = plan.colours;
    s.hasNuls = plan.shape.nulEvery != 0;
    fs::path folder = root_ / plan.folder;
    if (plan.sameSourceAs) {
      fs::create_directories(folder);
      writeConfiguration(folder,
                         std::string(sourceName) + " " + outputName + " " + plan.colours + "\r\n");
      fs::create_hard_link(root_ / plan.sameSourceAs / sourceName, folder / sourceName);
      for (const SourceFigures& other : figures_.sources) {
        if (other.title == plan.title) {
          s.bytes = other.bytes;
          s.lines = other.lines;
        }
      }
    } else {
      GeneratedBulletin made = prepareSingle(folder, bytes_, plan.shape, plan.colours);
      s.bytes = made.bytes;
      s.lines = made.lines;
    }
    folders_.push_back(folder);
    figures_.sources.push_back(std::move(s));
    runners_.emplace_back();
  }

  void prepareMany() {
    fs::path folder = root_ / manyFolder;
    fs::create_directories(folder);
    SourceFigures s;
    s.title = "1 KB bulletins in one configuration";
    s.colours = "red";
    s.files = files_;
    std::string configuration;
    std::string list;
    for (std::uint64_t i = 0; i < files_; ++i) {
      GeneratedBulletin made = writeBulletin((folder / manyName(i, ".txt")).string(),
                                             smallBulletinBytes, seed + i, {40, 79});
      s.bytes += made.bytes;
      s.lines += made.lines;
      configuration += manyName(i, ".txt") + " " + manyName(i, ".ans") + " red\r\n";
      list += manyName(i, ".txt") + " " + manyName(i, ".ans") + "\n";
    }
    writeConfiguration(folder, configuration);
    std::ofstream(folder / "list.txt", std::ios::binary) << list;
    folders_.push_back(folder);
    figures_.sources.push_back(std::move(s));
    runners_.emplace_back();
  }

  // Learns the prefix from the program's header line, builds the commands of the
  // source and compares each output with the program's.
  void check(std::size_t i) {
    SourceFigures& s = figures_.sources[i];
    const fs::path folder = folders_[i];
    const Runner program = programRunner(folder, program_, s.files);
    measure(program, true);
    const fs::path programOutput = program.outputs.front();
    std::string start(256, '\0');
    std::ifstream(programOutput, std::ios::binary).read(start.data(), 256);
    std::size_t tail = start.find(headerTail);
    if (tail == std::string::npos) throw std::runtime_error("no header line in the output");
    const std::string prefix = start.substr(0, tail);
    const std::size_t header = prefix.size() + headerTail.size();
    std::vector<std::pair<Contender, Runner>>& runners = runners_[i];
    auto add = [&](const char* name, Role role, Runner runner) {
      Contender c;
      c.name = name;
      c.role = role;
      runners.emplace_back(std::move(c), std::move(runner));
    };
    add("tintwell", Role::program, program);
    if (!portable_.empty())
      add("tintwell, portable", Role::portable, programRunner(folder, portable_, s.files));
    if (s.files > 1) {
      Runner loop{Command{{helper("file_loop"), prefix, "list.txt"},
                          folder.string(),
                          "/dev/null",
                          "/dev/null",
                          {}},
                  program.outputs};
      add("one-process loop", Role::loop, loop);
    } else {
      const fs::path source = folder / sourceName;
      add("rules limit", Role::rulesLimit, toolRunner({helper("rules_prefixer"), prefix}, source));
      add("plain prefixer", Role::plain, toolRunner({helper("plain_prefixer"), prefix}, source));
      add("LC_ALL=C sed", Role::sed, toolRunner({"sed", "s/^/" + prefix + "/"}, source));
      add("LC_ALL=C awk", Role::awk, toolRunner({"awk", "{print \"" + prefix + "\" $0}"}, source));
      add("cat (information)", Role::information, toolRunner({"cat"}, source));
    }
    // Keep the program's outputs aside, run each other command once and compare.
    std::vector<fs::path> expected;
    for (const fs::path& output : program.outputs) {
      expected.push_back(output.string() + ".expected");
      fs::rename(output, expected.back());
    }
    for (auto& [contender, runner] : runners) {
      if (contender.role == Role::program || contender.role == Role::information) continue;
      measure(runner, true);
      bool writesHeader = contender.role == Role::portable || contender.role == Role::loop;
      bool sameWork =
          !s.hasNuls || contender.role == Role::portable || contender.role == Role::rulesLimit;
      if (!sameWork) continue;
      bool same = true;
      for (std::size_t k = 0; k < runner.outputs.size() && same; ++k)
        same = sameFrom(expected[k], writesHeader ? 0 : header, runner.outputs[k]);
      contender.sameOutput = same;
    }
    for (const fs::path& path : expected) fs::remove(path);
    for (auto& [contender, runner] : runners)
      for (const fs::path& output : runner.outputs) fs::remove(output);
  }

  void measureRound(std::size_t i, int round) {
    std::vector<std::pair<Contender, Runner>>& runners = runners_[i];
    const std::size_t n = runners.size();
    for (std::size_t k = 0; k < n; ++k) {
      auto& [contender, runner] = runners[(k + static_cast<std::size_t>(round)) % n];
      contender.series.runs.push_back(measure(runner));
    }
    if (round + 1 == rounds_) {
      figures_.sources[i].contenders.clear();
      for (auto& [contender, runner] : runners) figures_.sources[i].contenders.push_back(contender);
    }
  }

  void measureMemory() {
    std::uint64_t large =
        static_cast<std::uint64_t>(std::max(environmentNumber("BENCH_MEMORY_MB", 4000), 2L)) *
        megabyte;
    std::printf("peak memory at 1 MB and at %.0f MB ...\n", static_cast<double>(large) / 1e6);
    std::fflush(stdout);
    fs::path folder = root_ / "memory";
    prepareSingle(folder, megabyte, {40, 79}, "red");
    figures_.memorySmall = measure(programRunner(folder, program_, 1));
    figures_.memoryLargeBytes =
        writeRepeatedBulletin((folder / sourceName).string(), large, seed, {40, 79}).bytes;
    figures_.memoryLarge = measure(programRunner(folder, program_, 1));
    fs::remove_all(folder);
  }

  fs::path root_;
  std::uint64_t bytes_;
  std::uint64_t files_;
  int rounds_;
  std::string program_;
  std::string portable_;
  BenchFigures figures_;
  std::vector<fs::path> folders_;
  std::vector<std::vector<std::pair<Contender, Runner>>> runners_;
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
  long files = std::max(environmentNumber("BENCH_FILES", 10000), 2L);
  int rounds = static_cast<int>(std::max(environmentNumber("BENCH_ROUNDS", 5), 1L));
  bool keep = environmentNumber("BENCH_KEEP", 0) != 0;
  fs::path root;
  try {
    root = makeTemporaryFolder();
    Bench bench(root, static_cast<std::uint64_t>(sizeMb) * megabyte,
                static_cast<std::uint64_t>(files), rounds);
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
