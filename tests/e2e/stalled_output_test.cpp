// SPDX-License-Identifier: MIT
// Outputs that take their time or take nothing: a terminal stopped with Ctrl+S, a
// pipe nobody reads yet, a stderr whose reader has gone, a full disk. The program
// waits as long as they need and drops nothing; a terminating signal still ends it
// at once, with the terminal given back.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "e2e_support.h"
#include "plain_run.h"
#include "support/blocked_wait.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

using namespace std::chrono_literals;

// Once a terminating signal has arrived, the program gives its outputs half a
// second; this leaves a loaded machine room enough.
constexpr double endAfterSignalBound = 5.0;

struct StalledCase {
  std::string name;
  bool withoutProc;  // as in a minimal container
  bool terminate;    // SIGTERM while the output is stalled; else it goes on later
};

void PrintTo(const StalledCase& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<StalledCase> stalledCases = {
    {"GoesOn", false, false},
    {"GoesOnWithoutProc", true, false},
    {"Terminated", false, true},
    {"TerminatedWithoutProc", true, true},
};

std::string caseName(const ::testing::TestParamInfo<StalledCase>& c) {
  return c.param.name;
}

bool anyRowShows(const VirtualScreen& screen, const std::string& text) {
  for (int row = 1; row <= terminalRows; ++row)
    if (screen.text(row).find(text) != std::string::npos) return true;
  return false;
}

class StoppedTerminalTest : public ::testing::TestWithParam<StalledCase> {};

// Ctrl+S as soon as the program has taken the terminal; Ctrl+Q eight seconds later,
// longer than the rest of the run would take, or, instead, SIGTERM half a second
// later and Ctrl+Q once the program has ended.
TEST_P(StoppedTerminalTest, LosesNothingAndNeverHoldsASignal) {
  const StalledCase& c = GetParam();
  if (c.withoutProc && !canHideProc()) GTEST_SKIP() << "no mount namespace to hide /proc in";
  WorkFolder folder;
  writeOneEntry(folder);
  SessionOptions options;
  options.withoutProc = c.withoutProc;
  options.timeout = 30s;
  TerminalSession session(folder.path(), options);
  std::optional<double> stoppedAt, goneOnAt, signalledAt;
  session.runToEnd([&](TerminalSession& running) {
    const double now = running.secondsSinceStart();
    if (!stoppedAt) {
      if (!terminalTakenOver()(running.screen())) return;
      running.press("\x13");
      stoppedAt = now;
    } else if (c.terminate && !signalledAt && now > *stoppedAt + 0.5) {
      running.signal(SIGTERM);
      signalledAt = now;
    } else if (!c.terminate && !goneOnAt && now > *stoppedAt + 8.0) {
      running.press("\x11");
      goneOnAt = now;
    }
  });
  ASSERT_FALSE(session.timedOut());
  session.press("\x11");
  session.writeAfterRun("");

  const VirtualScreen& screen = session.screen();
  expectModesRestored(session);
  EXPECT_TRUE(screen.cursorVisible());
  if (c.terminate) {
    ASSERT_TRUE(signalledAt);
    EXPECT_EQ(session.terminatingSignal(), SIGTERM) << "exit status " << session.exitStatus();
    EXPECT_LT(session.runSeconds() - *signalledAt, endAfterSignalBound);
    EXPECT_TRUE(anyRowShows(screen, "tintwell: ended by signal 15"));
  } else {
    ASSERT_TRUE(goneOnAt) << "the run ended while its output was stopped";
    EXPECT_EQ(session.exitStatus(), 0) << "ended by signal " << session.terminatingSignal();
    EXPECT_TRUE(showsAt(screen, 15, 25, thankYou));
    expectColourClosingBand(screen);
    EXPECT_EQ(folder.read("news.ans"), "\x1b[0;31m\x1b[2J\r\n\x1b[0;31mHi\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(, StoppedTerminalTest, ::testing::ValuesIn(stalledCases), caseName);

// Everything the reading end gets, until the writers have all gone or the run is over.
std::string readToEnd(int fd, PlainRun& run) {
  std::string got;
  char buffer[4096];
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) > 0) {
      const ssize_t count = read(fd, buffer, sizeof buffer);
      if (count <= 0) break;
      got.append(buffer, static_cast<std::size_t>(count));
    } else if (run.secondsSinceStart() > 30) {
      break;
    }
  }
  return got;
}

// A pipe already full, as one is whose reader is busy elsewhere.
std::size_t fill(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  const std::string block(4096, 'x');
  std::size_t filled = 0;
  for (ssize_t count; (count = write(fd, block.data(), block.size())) > 0;)
    filled += static_cast<std::size_t>(count);
  fcntl(fd, F_SETFL, flags);
  return filled;
}

class FullPipeTest : public ::testing::TestWithParam<StalledCase> {};

// The picture of a run without a terminal goes to stdout at the end, into a pipe
// that is read only three seconds later, or never, when SIGTERM comes after one.
TEST_P(FullPipeTest, TheWholePictureArrivesOrTheSignalEndsTheWait) {
  const StalledCase& c = GetParam();
  if (c.withoutProc && !canHideProc()) GTEST_SKIP() << "no mount namespace to hide /proc in";
  WorkFolder folder;
  writeOneEntry(folder);
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  const std::size_t filler = fill(ends[1]);
  PlainOptions options;
  options.arguments = {"-n"};
  options.output = givenFd(ends[1]);
  options.errors = givenFd(
      open((folder.path() / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (c.withoutProc) options.prepare = hideProc;
  PlainRun run(folder.path(), options);
  close(ends[1]);
  close(options.errors.fd);

  std::string got;
  // A run without waits sleeps only when its output does.
  const bool blocked = testing::waitUntilBlocked(run.pid(), run.pid());
  if (c.terminate) {
    EXPECT_TRUE(blocked && !run.ended()) << "the run did not wait for the pipe";
    const double signalledAt = run.secondsSinceStart();
    run.signal(SIGTERM);
    run.waitForEnd();
    ASSERT_FALSE(run.timedOut());
    EXPECT_LT(run.endSeconds() - signalledAt, endAfterSignalBound);
    EXPECT_EQ(run.terminatingSignal(), SIGTERM) << "exit status " << run.exitStatus();
    EXPECT_EQ(folder.read("stderr.txt"), "tintwell: ended by signal 15\n");
  } else {
    EXPECT_TRUE(blocked && !run.ended()) << "the run did not wait for the pipe";
    got = readToEnd(ends[0], run);
    run.waitForEnd();
    ASSERT_FALSE(run.timedOut());
    EXPECT_EQ(run.exitStatus(), 0) << "ended by signal " << run.terminatingSignal();
    EXPECT_EQ(folder.read("stderr.txt"), "");
    ASSERT_GE(got.size(), filler);
    EXPECT_EQ(got.find_first_not_of('x'), filler);
    const std::string picture = got.substr(filler);
    EXPECT_EQ(std::count(picture.begin(), picture.end(), '\n'), 25) << picture;
    EXPECT_NE(picture.find(thankYou), std::string::npos) << picture;
  }
  close(ends[0]);
  EXPECT_EQ(folder.read("news.ans"), "\x1b[0;31m\x1b[2J\r\n\x1b[0;31mHi\r\n");
}

INSTANTIATE_TEST_SUITE_P(, FullPipeTest, ::testing::ValuesIn(stalledCases), caseName);

// Outputs that fail: the run's own status and line stand, but for a run that
// otherwise ended well, whose picture could not be written.
TEST(FailingOutput, TheRunTellsWhatBecameOfIt) {
  struct Case {
    const char* name;
    const char* configuration;
    std::vector<std::string> arguments;
    bool pictureToFullDisk;  // else stderr is a pipe whose reader has gone
    int exitStatus;
    std::string stderrText;  // when stderr is a file
  };
  const Case cases[] = {
      {"picture on a full disk",
       "news.txt news.ans red\r\n",
       {"-n"},
       true,
       1,
       "tintwell: write error: No space left on device\n"},
      {"failed run, picture on a full disk",
       "news.txt nowhere/news.ans red\r\n",
       {"-n"},
       true,
       76,
       "tintwell: tintwell.cfg, line 1: nowhere/news.ans: error 76: path not found\n"},
      {"failed run, stderr's reader gone",
       "news.txt nowhere/news.ans red\r\n",
       {"-q"},
       false,
       76,
       ""},
      {"usage error, stderr's reader gone", "news.txt news.ans red\r\n", {"-x"}, false, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkFolder folder;
    folder.write("tintwell.cfg", c.configuration);
    folder.write("news.txt", "Hi\r\n");
    PlainOptions options;
    options.arguments = c.arguments;
    int ends[2] = {-1, -1};
    if (c.pictureToFullDisk) {
      options.output = givenFd(open("/dev/full", O_WRONLY | O_CLOEXEC));
      options.errors = givenFd(open((folder.path() / "stderr.txt").c_str(),
                                    O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    } else {
      ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
      close(ends[0]);
      options.errors = givenFd(ends[1]);
    }
    {
      PlainRun run(folder.path(), options);
      run.waitForEnd();
      ASSERT_FALSE(run.timedOut());
      EXPECT_EQ(run.exitStatus(), c.exitStatus) << "ended by signal " << run.terminatingSignal();
    }
    for (const Descriptor& given : {options.output, options.errors})
      if (given.kind == Descriptor::Kind::given) close(given.fd);
    if (c.pictureToFullDisk) {
      EXPECT_EQ(folder.read("stderr.txt"), c.stderrText);
    }
  }
}

}  // namespace
}  // namespace tintwell::e2e
