// SPDX-License-Identifier: MIT
// Many small outputs (make bench), new and unchanged. Whole processes, CPU (user +
// system) from wait4, in rounds that run every command once each, the order turned
// round every other round; the outputs are removed or kept between runs outside
// the timing.
//   new outputs: 10,000 bulletins of 1 KB in one configuration, none of their outputs
//     there, against the minimal loop that replaces each whole (create a temporary
//     file, fchmod, write, rename); target at most 1.10 of it.
//   unchanged outputs: the same run again over its own outputs, against a loop that
//     reads the old output beside the new bytes and compares first; target at most
//     1.3 of it and at most half the cost of writing them new, with the folder's
//     date and every output (inode and date) untouched.
//   BENCH_FILES (default 10000) and BENCH_ROUNDS (default 5) change the run.
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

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

namespace {

namespace fs = std::filesystem;
using tintwell::bench::Command;
using tintwell::bench::environmentNumber;
using tintwell::bench::judge;
using tintwell::bench::printSeries;
using tintwell::bench::runRounds;
using tintwell::bench::Series;

constexpr std::uint64_t seed = 20240521;
constexpr std::uint64_t bulletinBytes = 1000;

std::string numbered(long i, const char* extension) {
  char name[32];
  std::snprintf(name, sizeof name, "b%05ld%s", i, extension);
  return name;
}

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a caller of the folder could see change: the folder's date, each output's
// inode and date.
struct Snapshot {
  timespec folderDate{};
  std::vector<std::pair<ino_t, timespec>> outputs;

  static Snapshot of(const fs::path& folder, const std::vector<fs::path>& outputs) {
    Snapshot taken;
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) taken.folderDate = status.st_mtim;
    for (const fs::path& output : outputs) {
      if (::stat(output.c_str(), &status) != 0) throw std::runtime_error("no " + output.string());
      taken.outputs.emplace_back(status.st_ino, status.st_mtim);
    }
    return taken;
  }
  bool operator==(const Snapshot& other) const {
    auto same = [](const timespec& a, const timespec& b) {
      return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    if (!same(folderDate, other.folderDate) || outputs.size() != other.outputs.size()) return false;
    for (std::size_t i = 0; i < outputs.size(); ++i)
      if (outputs[i].first != other.outputs[i].first ||
          !same(outputs[i].second, other.outputs[i].second))
        return false;
    return true;
  }
};

std::string helper(const char* name) {
  return (fs::path(TINTWELL_BENCH_DIR) / name).string();
}

std::string fileSystemOf(const fs::path& folder) {
  struct statfs status {};
  if (::statfs(folder.c_str(), &status) != 0) return "unknown";
  char type[32];
  std::snprintf(type, sizeof type, "type 0x%lx", static_cast<unsigned long>(status.f_type));
  return type;
}

}  // namespace

int main() {
  try {
    const long files = std::max(2L, environmentNumber("BENCH_FILES", 10000));
    const long rounds = std::max(1L, environmentNumber("BENCH_ROUNDS", 5));
    const tintwell::bench::BenchFolder benchFolder("files");
    const fs::path& root = benchFolder.root;
    const fs::path folder = root / "board";
    fs::create_directories(folder);
    std::string configuration;
    std::string list;
    std::vector<fs::path> outputs;
    for (long i = 0; i < files; ++i) {
      tintwell::bench::writeBulletin((folder / numbered(i, ".txt")).string(), bulletinBytes,
                                     seed + static_cast<std::uint64_t>(i), {40, 79});
      configuration += numbered(i, ".txt") + " " + numbered(i, ".ans") + " red\r\n";
      list += numbered(i, ".txt") + " " + numbered(i, ".ans") + "\n";
      outputs.push_back(folder / numbered(i, ".ans"));
    }
    std::ofstream(folder / "tintwell.cfg", std::ios::binary) << configuration;
    std::ofstream(folder / "list.txt", std::ios::binary) << list;
    const std::string& report = benchFolder.report;
    const auto removeOutputs = [&] {
      for (const fs::path& output : outputs) fs::remove(output);
    };
    const Command program{{TINTWELL_BINARY, "-q"}, folder.string(), "/dev/null", "/dev/null", {}};

    // A first run learns the prefix; each loop must write the program's bytes.
    std::vector<Series> first = {{"tintwell -q", program, {}, removeOutputs}};
    runRounds(first, 1, 1, report, TINTWELL_BENCH_DIR);
    std::vector<std::string> expected;
    for (const fs::path& output : outputs) expected.push_back(bytesOf(output));
    const std::string prefix = expected.front().substr(0, expected.front().find('\x1b', 1));
    const auto loop = [&](const char* name) {
      return Command{
          {helper(name), prefix, "list.txt"}, folder.string(), "/dev/null", "/dev/null", {}};
    };
    std::vector<Series> fresh = {
        {"tintwell -q, new outputs", program, {}, removeOutputs},
        {"replace loop", loop("replace_loop"), {}, removeOutputs},
    };
    runRounds(fresh, 1, 1, report,
              TINTWELL_BENCH_DIR);  // the loop's bytes, checked before the rounds
    for (long i = 0; i < files; ++i)
      if (bytesOf(outputs[static_cast<std::size_t>(i)]) != expected[static_cast<std::size_t>(i)])
        throw std::runtime_error("the replace loop does not write the program's bytes");
    for (Series& series : fresh) series.runs.clear();
    runRounds(fresh, rounds, 1, report, TINTWELL_BENCH_DIR);

    // The program's own outputs, then runs that find nothing to change.
    runRounds(first, 1, 1, report, TINTWELL_BENCH_DIR);
    const Snapshot before = Snapshot::of(folder, outputs);
    std::vector<Series> unchanged = {
        {"tintwell -q, unchanged outputs", program, {}},
        {"compare-first loop", loop("compare_loop"), {}},
    };
    runRounds(unchanged, rounds, 1, report, TINTWELL_BENCH_DIR);
    const bool untouched = Snapshot::of(folder, outputs) == before;

    char host[256] = "unknown";
    ::gethostname(host, sizeof host);
    std::printf("\nmany outputs: %ld bulletins of 1 KB, %ld rounds, on %s (%s, %ld cores); CPU s\n",
                files, rounds, host, fileSystemOf(folder).c_str(), ::sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("new outputs (removed before each run):\n");
    printSeries(fresh, "s", 1);
    std::printf("unchanged outputs:\n");
    printSeries(unchanged, "s", 1);
    const double perEntry = 1e6 / static_cast<double>(files);
    std::printf(
        "  per entry, least: new %.1f us, replace loop %.1f us, unchanged %.1f us, "
        "compare-first loop %.1f us\n",
        fresh[0].leastCpu() * perEntry, fresh[1].leastCpu() * perEntry,
        unchanged[0].leastCpu() * perEntry, unchanged[1].leastCpu() * perEntry);

    std::printf("\ntargets, on the least CPU of each (shown, not enforced by the build):\n");
    judge("new outputs / replace loop", fresh[0].leastCpu() / fresh[1].leastCpu(), 1.10);
    judge("unchanged outputs / compare-first loop",
          unchanged[0].leastCpu() / unchanged[1].leastCpu(), 1.3);
    judge("unchanged outputs / new outputs", unchanged[0].leastCpu() / fresh[0].leastCpu(), 0.5);
    std::printf("  %-52s %13s  %s\n", "unchanged runs leave the folder and outputs as they were",
                untouched ? "yes" : "no", untouched ? "pass" : "FAIL");
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "files bench: %s\n", failure.what());
    return 1;
  }
}
