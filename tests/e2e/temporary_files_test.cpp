// SPDX-License-Identifier: MIT
// However a run ends, no temporary file of its own is left in a folder it wrote; one
// that a run killed outright had to leave goes with the next run that writes there,
// while a live run's stays.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "plain_run.h"
#include "quiet_run.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

namespace fs = std::filesystem;

// A bulletin the run takes a while over: a large file of NUL bytes, which take no
// room on the disk and none in the output (a line drops them).
void writeSlowBulletin(const WorkFolder& folder) {
  const int fd = ::open((folder.path() / "big.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, off_t{8} << 30), 0);
  ::close(fd);
}

std::vector<std::string> temporaryFiles(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".tintwell-"))
      found.push_back(entry.path().filename().string());
  return found;
}

// Waits until the run has made its temporary file in `folder`.
bool temporaryMade(PlainRun& run, const fs::path& folder) {
  for (int tries = 0; tries < 10000; ++tries) {
    if (!temporaryFiles(folder).empty()) return true;
    if (run.ended()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

class TemporaryFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder.path() / "out");
    writeSlowBulletin(folder);
    folder.write("news.txt", "Board news\r\n");
    folder.write("tintwell.cfg", "news.txt news.ans red\r\nbig.txt out/big.ans red\r\n");
  }
  fs::path out() const { return folder.path() / "out"; }
  // A run of the configuration, quiet, with its stderr in the folder's errors.txt.
  PlainOptions quietRun() {
    errors = ::open((folder.path() / "errors.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    PlainOptions options;
    options.arguments = {"-q"};
    options.errors = givenFd(errors);
    return options;
  }
  void TearDown() override {
    if (errors >= 0) ::close(errors);
  }

  WorkFolder folder;
  int errors = -1;
};

// Every signal the run ends by, the crashes' among them, mid-entry: the process dies
// by it, tells it, and leaves no temporary file.
TEST_F(TemporaryFiles, NoneIsLeftByARunThatASignalEnds) {
  const int signals[] = {SIGTERM,  SIGINT,   SIGHUP,       SIGQUIT, SIGUSR1,
                         SIGRTMIN, SIGRTMAX, SIGRTMIN + 3, SIGSEGV, SIGABRT,
                         SIGBUS,   SIGFPE,   SIGILL,       SIGTRAP, SIGSYS};
  for (const int signalNumber : signals) {
    SCOPED_TRACE(signalNumber);
    PlainRun run(folder.path(), quietRun());
    ASSERT_TRUE(temporaryMade(run, out()));
    run.signal(signalNumber);
    run.waitForEnd();
    EXPECT_EQ(run.terminatingSignal(), signalNumber);
    EXPECT_EQ(folder.read("errors.txt"),
              "tintwell: ended by signal " + std::to_string(signalNumber) + "\n");
    EXPECT_EQ(temporaryFiles(out()), std::vector<std::string>{});
    EXPECT_EQ(temporaryFiles(folder.path()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(out() / "big.ans"));
  }
}

// A run killed outright leaves its temporary file; the next run that writes in that
// folder removes it, and a run after that leaves the one the live run holds.
TEST_F(TemporaryFiles, ALeftoverGoesWithTheNextRunAndALiveRunsStays) {
  {
    PlainRun killed(folder.path(), quietRun());
    ASSERT_TRUE(temporaryMade(killed, out()));
    killed.signal(SIGKILL);
    killed.waitForEnd();
  }
  const std::vector<std::string> leftover = temporaryFiles(out());
  ASSERT_EQ(leftover.size(), 1u);

  PlainRun live(folder.path(), quietRun());
  // The live run removes the leftover when it comes to write in the folder.
  std::vector<std::string> now = leftover;
  for (int tries = 0;
       tries < 10000 && (now.empty() || now[0] == leftover[0] || now.back() == leftover[0]);
       ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    now = temporaryFiles(out());
  }
  ASSERT_EQ(now.size(), 1u);
  EXPECT_NE(now, leftover);

  folder.write("small.cfg", "news.txt out/news.ans red\r\n");
  const Ended other = runIn(folder, {"-q", "-c", "small.cfg"});
  EXPECT_EQ(other.status, 0) << other.stderrText;
  EXPECT_EQ(temporaryFiles(out()), now);

  live.signal(SIGTERM);
  live.waitForEnd();
  EXPECT_EQ(temporaryFiles(out()), std::vector<std::string>{});
}

}  // namespace
}  // namespace tintwell::e2e
