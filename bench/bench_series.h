// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "child_process.h"

namespace tintwell::bench {

// A folder of the bench's own in the temporary folder (tintwell-NAME-bench-XXXXXX),
// with the launcher's report in it; removed with all it holds however the bench
// ends, so a failed run leaves no gigabytes behind: at its end, or when it is killed
// (an interrupt from the terminal, a signal), by a small watcher process that waits
// for the bench to go.
struct BenchFolder {
  explicit BenchFolder(const std::string& name);
  ~BenchFolder();
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  std::filesystem::path root;
  std::string report;

 private:
  int watcherPipe_ = -1;  // its write end: the watcher reads its end until the bench goes
  int watcher_ = -1;      // the watcher's process
};

// One command measured over rounds: its runs' costs as wait4 gave them, and what
// to do before each run, outside the timing.
struct Series {
  std::string name;
  Command command;
  std::vector<ChildCost> runs;
  std::function<void()> beforeEach = {};

  std::vector<double> cpu() const;  // sorted
  double leastCpu() const { return cpu().front(); }
  double medianCpu() const { return cpu()[runs.size() / 2]; }
  double mostCpu() const { return cpu().back(); }
  long peakKilobytes() const;
};

// Every series once per round (`runsEach` runs in a row), in turn; the order turned
// round every other round. The commands run under the launcher in `benchFolder`.
void runRounds(std::vector<Series>& all, long rounds, long runsEach, const std::string& report,
               const std::string& benchFolder);

// The least, median and most CPU of each series (seconds times `scale`, in `unit`),
// with its peak memory.
void printSeries(const std::vector<Series>& all, const char* unit, double scale);

// One target: the ratio against its bound, pass or FAIL.
void judge(const char* what, double ratio, double target);

// One conversion a bench times, with its output on /dev/null (the program writes a
// device in place) and into a new file (removed before each run, outside the
// timing). An output that already holds the same bytes is not its measure: the
// program then compares instead of writing, which the files bench measures.
struct Conversion {
  std::string name;
  Command onNull;
  Command intoFile;
  std::filesystem::path written;  // the new file
};

// The whole of a file.
std::string contentOf(const std::filesystem::path& path);

// A program built beside the bench (TINTWELL_BENCH_DIR).
std::string benchHelper(const char* name);

// Writes `folder`'s two configurations of its bulletin news.txt in `colours`: into
// the new file news.ans (file.cfg) and onto /dev/null (null.cfg).
void writeConfigurations(const std::filesystem::path& folder, const char* colours);

// The quiet run of `binary` (the program built beside the bench when empty) in
// `folder`, with `options` after its configuration.
Conversion programConversion(const std::string& name, const std::filesystem::path& folder,
                             const std::vector<std::string>& options,
                             const std::string& binary = {});

// A peer that reads news.txt on stdin and writes its output on stdout: /dev/null, or
// the new file peer.out; `environment` as a Command's.
Conversion peerConversion(const std::string& name, const std::filesystem::path& folder,
                          const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment = {});

// Each conversion on /dev/null, then each into a new file: every new file is removed
// before each run, so one at most takes the disk.
std::vector<Series> seriesOf(const std::vector<Conversion>& conversions);

// Whether the file `other` holds `program`'s bytes from `skip` on; read a block at a
// time, so that the bench stays small beside large outputs.
bool sameBytesFrom(const std::filesystem::path& program, std::size_t skip,
                   const std::filesystem::path& other);

// Runs both into their new files and tells whether the second wrote the first's
// bytes past `header` (the program's header line, which a peer does not write);
// removes both files.
bool sameBytesPastHeader(const Conversion& ours, const Conversion& other, const std::string& header,
                         const std::string& report);

}  // namespace tintwell::bench
