// SPDX-License-Identifier: MIT
// Converts generated bulletins with whole runs of the program (tintwell -q) and does
// the same work with the limits of such a program: a prefixer that follows the
// program's own line rules with the best scan at hand, a plain memchr prefixer, and
// for many small bulletins a one-process loop over them; with sed and awk, the
// portable build of the program when there is one, and cat for information. Each
// command on a large bulletin runs with its output on /dev/null (the program writes
// a device in place, a peer its stdout) and into a new file (removed before each
// run, outside the timing); the many small bulletins are timed into new files. The
// commands run in rounds, each running every command once, the order turned round
// every other round; the least and the median CPU of each are printed, with its
// peak memory, and the targets, judged on /dev/null: a new file's pages are the
// kernel's work, whose cost swings from run to run. Environment: BENCH_MB (size of
// each large bulletin, default 100), BENCH_FILES (how many small bulletins, default
// 10000), BENCH_ROUNDS (default 11: runs on /dev/null this short need more rounds
// for their least to hold on a busy machine), BENCH_MEMORY_MB (the large bulletin
// of the memory check, default 4000), TINTWELL (the binary to measure),
// TINTWELL_PORTABLE (its portable build; none when empty).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_report.h"
#include "bench_series.h"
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

// The peers of a large bulletin, each given the prefix and writing its stdout.
struct PeerPlan {
  const char* name;
  Role role;
  std::vector<std::string> (*arguments)(const std::string& prefix);
};

const PeerPlan peerPlans[] = {
    {"rules limit", Role::rulesLimit,
     [](const std::string& prefix) {
       return std::vector<std::string>{benchHelper("rules_prefixer"), prefix};
     }},
    {"plain prefixer", Role::plain,
     [](const std::string& prefix) {
       return std::vector<std::string>{benchHelper("plain_prefixer"), prefix};
     }},
    {"LC_ALL=C sed", Role::sed,
     [](const std::string& prefix) {
       return std::vector<std::string>{"sed", "s/^/" + prefix + "/"};
     }},
    {"LC_ALL=C awk", Role::awk,
     [](const std::string& prefix) {
       return std::vector<std::string>{"awk", "{print \"" + prefix + "\" $0}"};
     }},
    {"cat (information)", Role::information,
     [](const std::string&) { return std::vector<std::string>{"cat"}; }},
};

std::string binaryPath(const char* variable, const char* built) {
  const char* chosen = std::getenv(variable);
  if (chosen) return *chosen ? fs::absolute(chosen).string() : std::string();
  return built;
}

std::string manyName(std::uint64_t i, const char* extension) {
  char name[32];
  std::snprintf(name, sizeof name, "b%05llu%s", static_cast<unsigned long long>(i), extension);
  return name;
}

// The prefix of the program's lines, as the header line of its output shows it.
std::string prefixIn(const fs::path& output) {
  std::string start(256, '\0');
  std::ifstream(output, std::ios::binary).read(start.data(), std::ssize(start));
  const std::size_t tail = start.find(headerTail);
  if (tail == std::string::npos) throw std::runtime_error("no header line in the output");
  return start.substr(0, tail);
}

class Bench {
 public:
  Bench(const BenchFolder& folder, std::uint64_t bytes, std::uint64_t files, long rounds)
      : root_(folder.root),
        report_(folder.report),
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
    figures_.rounds = rounds_;
    std::printf("generating bulletins in %s ...\n", root_.c_str());
    std::fflush(stdout);
    const fs::path tiny = root_ / "tiny";
    prepareSingle(tiny, 200, {40, 79}, "red");
    for (const SourcePlan& plan : sourcePlans) prepare(plan);
    prepareMany();
    std::printf("a first run of each command, not counted, checks its output ...\n");
    std::fflush(stdout);
    for (std::size_t i = 0; i + 1 < figures_.sources.size(); ++i) addLarge(i);
    addMany(figures_.sources.size() - 1);

    conversions_.push_back(programConversion("tiny", tiny, {}, program_));
    std::vector<Series> all = seriesOf(conversions_);
    all.insert(all.end(), many_.begin(), many_.end());
    std::printf("timing %zu commands in %ld rounds ...\n", all.size(), rounds_);
    std::fflush(stdout);
    runRounds(all, rounds_, 1, report_, TINTWELL_BENCH_DIR);
    for (const Conversion& each : conversions_) fs::remove(each.written);
    removeManyOutputs();
    const std::size_t n = conversions_.size();  // the tiny bulletin's last
    for (std::size_t k = 0; k + 1 < n; ++k) {
      contender(owners_[k]).onNull = all[k];
      contender(owners_[k]).intoFile = all[n + k];
    }
    figures_.tinyOnNull = all[n - 1];
    figures_.tinyIntoFile = all[2 * n - 1];
    for (std::size_t k = 0; k < many_.size(); ++k)
      contender(manyOwners_[k]).intoFile = all[2 * n + k];
    measureMemory();
    return figures_;
  }

 private:
  struct Owner {
    std::size_t source;
    std::size_t contender;
  };

  Contender& contender(Owner owner) {
    return figures_.sources[owner.source].contenders[owner.contender];
  }

  static GeneratedBulletin prepareSingle(const fs::path& folder, std::uint64_t bytes,
                                         LineShape shape, const char* colours) {
    fs::create_directories(folder);
    writeConfigurations(folder, colours);
    return writeBulletin((folder / "news.txt").string(), bytes, seed, shape);
  }

  void prepare(const SourcePlan& plan) {
    SourceFigures s;
    s.title = plan.title;
    s.colours = plan.colours;
    s.hasNuls = plan.shape.nulEvery != 0;
    const fs::path folder = root_ / plan.folder;
    if (plan.sameSourceAs) {
      fs::create_directories(folder);
      writeConfigurations(folder, plan.colours);
      fs::create_hard_link(root_ / plan.sameSourceAs / "news.txt", folder / "news.txt");
      for (const SourceFigures& other : figures_.sources)
        if (other.title == plan.title) {
          s.bytes = other.bytes;
          s.lines = other.lines;
        }
    } else {
      const GeneratedBulletin made = prepareSingle(folder, bytes_, plan.shape, plan.colours);
      s.bytes = made.bytes;
      s.lines = made.lines;
    }
    folders_.push_back(folder);
    figures_.sources.push_back(std::move(s));
  }

  void prepareMany() {
    const fs::path folder = root_ / "many";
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
      manyOutputs_.push_back(folder / manyName(i, ".ans"));
    }
    std::ofstream(folder / "tintwell.cfg", std::ios::binary) << configuration;
    std::ofstream(folder / "list.txt", std::ios::binary) << list;
    folders_.push_back(folder);
    figures_.sources.push_back(std::move(s));
  }

  void add(std::size_t source, const char* name, Role role, std::optional<bool> sameOutput) {
    Contender c;
    c.name = name;
    c.role = role;
    c.sameOutput = sameOutput;
    figures_.sources[source].contenders.push_back(std::move(c));
  }

  // A command on a large bulletin: timed on /dev/null and into a new file.
  void addConversion(std::size_t source, const char* name, Role role, Conversion conversion,
                     std::optional<bool> sameOutput) {
    add(source, name, role, sameOutput);
    owners_.push_back({source, figures_.sources[source].contenders.size() - 1});
    conversions_.push_back(std::move(conversion));
  }

  // Learns the prefix from the program's header line, builds the commands of the
  // source and checks each output against the program's.
  void addLarge(std::size_t i) {
    const SourceFigures& s = figures_.sources[i];
    const fs::path folder = folders_[i];
    const std::string tag = folder.filename().string() + ": ";
    const Conversion ours = programConversion(tag + "tintwell", folder, {}, program_);
    std::vector<Series> first = {{ours.name, ours.intoFile, {}}};
    runRounds(first, 1, 1, report_, TINTWELL_BENCH_DIR);
    const std::string prefix = prefixIn(ours.written);
    const std::string header = prefix + std::string(headerTail);
    fs::remove(ours.written);
    addConversion(i, "tintwell", Role::program, ours, std::nullopt);
    if (!portable_.empty()) {
      Conversion portable = programConversion(tag + "portable", folder, {}, portable_);
      const bool same = sameBytesPastHeader(ours, portable, "", report_);
      addConversion(i, "tintwell, portable", Role::portable, std::move(portable), same);
    }
    for (const PeerPlan& peer : peerPlans) {
      Conversion conversion =
          peerConversion(tag + peer.name, folder, peer.arguments(prefix), {"LC_ALL=C"});
      const bool sameWork =
          peer.role != Role::information && (!s.hasNuls || peer.role == Role::rulesLimit);
      std::optional<bool> same;
      if (sameWork) same = sameBytesPastHeader(ours, conversion, header, report_);
      addConversion(i, peer.name, peer.role, std::move(conversion), same);
    }
  }

  void removeManyOutputs() const {
    for (const fs::path& output : manyOutputs_) fs::remove(output);
  }

  std::vector<std::string> manyContents() const {
    std::vector<std::string> contents;
    for (const fs::path& output : manyOutputs_) contents.push_back(contentOf(output));
    return contents;
  }

  // A command over the many bulletins, into their new files, which it must fill with
  // `expected` (all the program's outputs) unless that is empty.
  void addManyCommand(std::size_t source, const char* name, Role role, Command command,
                      const std::vector<std::string>& expected) {
    std::vector<Series> first = {{name, std::move(command), {}, [this] { removeManyOutputs(); }}};
    runRounds(first, 1, 1, report_, TINTWELL_BENCH_DIR);
    first.front().runs.clear();
    add(source, name, role,
        expected.empty() ? std::nullopt : std::optional(manyContents() == expected));
    manyOwners_.push_back({source, figures_.sources[source].contenders.size() - 1});
    many_.push_back(std::move(first.front()));
  }

  void addMany(std::size_t i) {
    const std::string folder = folders_[i].string();
    const Command program{{program_, "-q"}, folder, "/dev/null", "/dev/null", {}};
    addManyCommand(i, "tintwell", Role::program, program, {});
    const std::vector<std::string> expected = manyContents();
    const std::string prefix = prefixIn(manyOutputs_.front());
    if (!portable_.empty())
      addManyCommand(i, "tintwell, portable", Role::portable,
                     {{portable_, "-q"}, folder, "/dev/null", "/dev/null", {}}, expected);
    addManyCommand(
        i, "one-process loop", Role::loop,
        {{benchHelper("file_loop"), prefix, "list.txt"}, folder, "/dev/null", "/dev/null", {}},
        expected);
    removeManyOutputs();
  }

  // Peak memory at 1 MB and at the large size, output on /dev/null (and at 1 MB into
  // a new file). The other bulletins are removed first: the bench's folder then
  // holds the large bulletin alone, never its output as well.
  void measureMemory() {
    const std::uint64_t large =
        static_cast<std::uint64_t>(std::max(environmentNumber("BENCH_MEMORY_MB", 4000), 2L)) *
        megabyte;
    std::printf("peak memory at 1 MB and at %.0f MB ...\n", static_cast<double>(large) / 1e6);
    std::fflush(stdout);
    for (const fs::path& folder : folders_) fs::remove_all(folder);
    const fs::path folder = root_ / "memory";
    prepareSingle(folder, megabyte, {40, 79}, "red");
    const Conversion memory = programConversion("memory", folder, {}, program_);
    std::vector<Series> small = seriesOf({memory});
    runRounds(small, 1, 1, report_, TINTWELL_BENCH_DIR);
    fs::remove(memory.written);
    figures_.memorySmall = small[0].runs.front();
    figures_.memorySmallIntoFile = small[1].runs.front();
    figures_.memoryLargeBytes =
        writeRepeatedBulletin((folder / "news.txt").string(), large, seed, {40, 79}).bytes;
    std::vector<Series> big = {{"memory, large", memory.onNull, {}}};
    runRounds(big, 1, 1, report_, TINTWELL_BENCH_DIR);
    figures_.memoryLarge = big.front().runs.front();
    fs::remove_all(folder);
  }

  fs::path root_;
  std::string report_;
  std::uint64_t bytes_;
  std::uint64_t files_;
  long rounds_;
  std::string program_;
  std::string portable_;
  BenchFigures figures_;
  std::vector<fs::path> folders_;  // each source's, in the order of figures_.sources
  // The large bulletins' commands, each with the contender it times.
  std::vector<Conversion> conversions_;
  std::vector<Owner> owners_;
  // The many bulletins' commands, their contenders and outputs.
  std::vector<Series> many_;
  std::vector<Owner> manyOwners_;
  std::vector<fs::path> manyOutputs_;
};

}  // namespace
}  // namespace tintwell::bench

int main() {
  using namespace tintwell::bench;
  const long sizeMb = std::max(environmentNumber("BENCH_MB", 100), 2L);
  const long files = std::max(environmentNumber("BENCH_FILES", 10000), 2L);
  const long rounds = std::max(environmentNumber("BENCH_ROUNDS", 11), 1L);
  try {
    const BenchFolder folder("main");
    Bench bench(folder, static_cast<std::uint64_t>(sizeMb) * megabyte,
                static_cast<std::uint64_t>(files), rounds);
    const BenchFigures figures = bench.run();
    printReport(figures);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench: %s\n", failure.what());
    return 1;
  }
  return 0;
}
