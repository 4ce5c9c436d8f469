// SPDX-License-Identifier: MIT
#include "bench_series.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintwell::bench {

namespace {

// The watcher: deaf to the signals that end the bench, it waits for the end of the
// pipe's data, which comes when the bench has gone however it went (its end of the
// pipe is closed on every exec, so no command the bench runs holds it), and removes
// the folder.
[[noreturn]] void watch(int pipeEnd, const std::filesystem::path& root) {
  // A Ctrl-C at the terminal reaches the whole foreground process group, so without this the
  // watcher would die along with the bench and leave the folder behind.
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) std::signal(signal, SIG_IGN);
  ::close(STDIN_FILENO);  // nor does it hold the bench's output open for a pipe's reader
  ::close(STDOUT_FILENO);
  for (char byte;;) {
    // Nothing is ever written to the pipe, so the read blocks until the last write end closes and
    // then returns 0. An interrupted read is tried again; any other error also ends the wait.
    const ssize_t got = ::read(pipeEnd, &byte, 1);
    if (got == 0 || (got < 0 && errno != EINTR)) break;
  }
  // The destructor may have removed the folder already. The error_code overload keeps a failure
  // here from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  ::_exit(0);
}

}  // namespace

BenchFolder::BenchFolder(const std::string& name) {
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string, and it
  // holds the real name afterwards.
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("tintwell-" + name + "-bench-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  root = pattern;
  report = (root / "report").string();
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return;  // no watcher: removed at the bench's end alone
  // Output still buffered at the fork would be copied into the child as well.
  std::fflush(nullptr);
  watcher_ = ::fork();
  // The child must close its own copy of the write end first, or the pipe would never reach its
  // end. It never comes back from watch, so it cannot run the rest of the bench.
  if (watcher_ == 0) {
    ::close(ends[1]);
    watch(ends[0], root);
  }
  ::close(ends[0]);
  // Held open, unused, for the life of this object: its closing is the watcher's signal.
  watcherPipe_ = ends[1];
}

// The order matters: the watcher ends only after the pipe is closed, so waiting for it before the
// close would hang. The wait then reaps it.
BenchFolder::~BenchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  if (watcherPipe_ >= 0) ::close(watcherPipe_);
  if (watcher_ > 0) ::waitpid(watcher_, nullptr, 0);
}

// Sorts a copy and leaves runs in the order they were made, which the report's per-round line
// needs.
std::vector<double> Series::cpu() const {
  std::vector<double> seconds;
  for (const ChildCost& run : runs) seconds.push_back(run.cpuSeconds());
  std::sort(seconds.begin(), seconds.end());
  return seconds;
}

long Series::peakKilobytes() const {
  long peak = 0;
  for (const ChildCost& run : runs) peak = std::max(peak, run.peakResidentKilobytes);
  return peak;
}

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing output differs from any
// expected output that has bytes.
std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string benchHelper(const char* name) {
  return (fs::path(TINTWELL_BENCH_DIR) / name).string();
}

// The two configurations differ only in the output name, so one bulletin is converted with the
// same colours to a file and to /dev/null.
void writeConfigurations(const fs::path& folder, const char* colours) {
  std::ofstream(folder / "file.cfg") << "news.txt news.ans " << colours << "\r\n";
  std::ofstream(folder / "null.cfg") << "news.txt /dev/null " << colours << "\r\n";
}

Conversion programConversion(const std::string& name, const fs::path& folder,
                             const std::vector<std::string>& options, const std::string& binary) {
  // The program opens its output itself, by the name in the configuration, so its stdout is
  // /dev/null in both commands. The file named last below must stay the one file.cfg names, as it
  // is what gets removed and compared.
  const auto run = [&](const char* configuration) {
    Command command{{binary.empty() ? TINTWELL_BINARY : binary, "-q", "-c", configuration},
                    folder.string(),
                    "/dev/null",
                    "/dev/null",
                    {}};
    command.arguments.insert(command.arguments.end(), options.begin(), options.end());
    return command;
  };
  return {name, run("null.cfg"), run("file.cfg"), folder / "news.ans"};
}

Conversion peerConversion(const std::string& name, const fs::path& folder,
                          const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment) {
  // Peers get the bulletin as a path beside their arguments and differ only in outputPath. All
  // peers of a folder write the same peer.out, so they must run one after another.
  const Command onNull{arguments, folder.string(), (folder / "news.txt").string(), "/dev/null",
                       environment};
  Command intoFile = onNull;
  intoFile.outputPath = (folder / "peer.out").string();
  return {name, onNull, intoFile, folder / "peer.out"};
}

// The result holds all the /dev/null series first, then all the file series in the same order.
// Callers index by this: of three conversions, the second is at 1 and at 1 + 3 = 4.
std::vector<Series> seriesOf(const std::vector<Conversion>& conversions) {
  std::vector<fs::path> written;
  for (const Conversion& conversion : conversions) written.push_back(conversion.written);
  // The list is captured by value because the lambda outlives this function. It removes the
  // outputs of all the conversions, so they do not pile up on the disk; removing a missing file is
  // no error.
  const auto removeWritten = [written] {
    for (const fs::path& path : written) fs::remove(path);
  };
  std::vector<Series> all;
  for (const Conversion& conversion : conversions)
    all.push_back({conversion.name, conversion.onNull, {}});
  for (const Conversion& conversion : conversions)
    all.push_back({conversion.name + ", new file", conversion.intoFile, {}, removeWritten});
  return all;
}

bool sameBytesFrom(const fs::path& program, std::size_t skip, const fs::path& other) {
  std::ifstream a(program, std::ios::binary);
  std::ifstream b(other, std::ios::binary);
  a.seekg(static_cast<std::streamoff>(skip));
  std::string blockA(1 << 16, '\0');
  std::string blockB(1 << 16, '\0');
  // Lengths are compared block by block: 70000 bytes come as 65536 and then 4464, and a file that
  // ends sooner gives a different count.
  while (a && b) {
    a.read(blockA.data(), static_cast<std::streamsize>(blockA.size()));
    b.read(blockB.data(), static_cast<std::streamsize>(blockB.size()));
    if (a.gcount() != b.gcount() || blockA.compare(0, a.gcount(), blockB, 0, b.gcount()) != 0)
      return false;
  }
  // A file that failed to open skips the loop without reaching its end, so it gives false.
  return a.eof() && b.eof();
}

bool sameBytesPastHeader(const Conversion& ours, const Conversion& other, const std::string& header,
                         const std::string& report) {
  const std::string launcher = benchHelper("launcher");
  // Old outputs go first, so a file left by an earlier run cannot pass for this one's.
  fs::remove(ours.written);
  fs::remove(other.written);
  const bool ran = runCommand(ours.intoFile, launcher, report).exitStatus == 0 &&
                   runCommand(other.intoFile, launcher, report).exitStatus == 0;
  // The 6-byte header tail after a 5-byte prefix makes an 11-byte header: the program's file must
  // start with it and is compared from byte 11 with the other's from byte 0. An empty header
  // compares both files whole.
  std::string start(header.size(), '\0');
  std::ifstream(ours.written, std::ios::binary).read(start.data(), std::ssize(start));
  const bool same =
      ran && start == header && sameBytesFrom(ours.written, header.size(), other.written);
  fs::remove(ours.written);
  fs::remove(other.written);
  return same;
}

void runRounds(std::vector<Series>& all, long rounds, long runsEach, const std::string& report,
               const std::string& benchFolder) {
  const std::string launcher = (std::filesystem::path(benchFolder) / "launcher").string();
  for (long round = 0; round < rounds; ++round) {
    std::vector<Series*> order;
    for (Series& series : all) order.push_back(&series);
    // Three commands run as A B C, then C B A, so none always gains or suffers from its place in
    // the round.
    if (round % 2 == 1) std::reverse(order.begin(), order.end());
    for (Series* series : order)
      for (long run = 0; run < runsEach; ++run) {
        // Runs before the launcher starts, so its work is not in the measured cost.
        if (series->beforeEach) series->beforeEach();
        const ChildCost cost = runCommand(series->command, launcher, report);
        // One failed run stops the whole bench, as its cost would not stand for the full work.
        if (cost.exitStatus != 0)
          throw std::runtime_error(series->name + " ended with " + std::to_string(cost.exitStatus));
        // Runs add up over calls: a caller that reuses a series after a trial run must clear it
        // first.
        series->runs.push_back(cost);
      }
  }
}

// The scale turns seconds into the unit named: 1000 goes with milliseconds. The peak memory is not
// scaled.
void printSeries(const std::vector<Series>& all, const char* unit, double scale) {
  std::printf("  %-34s %8s %8s %8s %9s\n", "", "least", "median", "most", "peak KB");
  for (const Series& series : all)
    std::printf("  %-34s %8.3f %8.3f %8.3f %9ld   (%s)\n", series.name.c_str(),
                series.leastCpu() * scale, series.medianCpu() * scale, series.mostCpu() * scale,
                series.peakKilobytes(), unit);
}

// Only prints the verdict: nothing is counted or returned.
void judge(const char* what, double ratio, double target) {
  std::printf("  %-52s %6.3f <= %4.2f  %s\n", what, ratio, target,
              ratio <= target ? "pass" : "FAIL");
}

}  // namespace tintwell::bench
