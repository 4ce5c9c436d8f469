// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

const std::string red = "\x1b[0;31m";
const std::string convertedNews = red + "\x1b[2J\r\n" + red + "Hi\r\n";

// A key that signals, or a signal sent, once the closing screen shows; the run
// ends on it with the terminal restored and the files written, and the process
// dies by it, unless the caller had it ignored, in which case the run goes on to
// its own end. A crash gives the terminal back before the process dies of it.
struct SignalCase {
  std::string name;
  std::vector<int> ignored;
  std::string key;  // typed on the terminal; empty: `signalNumber` is sent
  int signalNumber;
  int diesBy;  // 0: the run ends by itself, with status 0
};

void PrintTo(const SignalCase& c, std::ostream* out) {
  *out << c.name;
}

class SignalTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalTest, EndsTheRunOrIsLeftIgnored) {
  const SignalCase& c = GetParam();
  WorkFolder folder;
  writeOneEntry(folder);
  SessionOptions options;
  options.ignoredSignals = c.ignored;
  TerminalSession session(folder.path(), options);
  bool sent = false;
  session.runToEnd([&](TerminalSession& running) {
    if (sent || !thankYouShownOn(15)(running.screen())) return;
    if (c.key.empty())
      running.signal(c.signalNumber);
    else
      running.press(c.key);
    sent = true;
  });
  ASSERT_FALSE(session.timedOut());
  ASSERT_TRUE(sent);

  EXPECT_EQ(session.terminatingSignal(), c.diesBy) << "exit status " << session.exitStatus();
  if (c.diesBy == 0) {
    EXPECT_EQ(session.exitStatus(), 0);
  }
  expectModesRestored(session);
  EXPECT_TRUE(session.screen().cursorVisible());
  EXPECT_EQ(folder.read("news.ans"), convertedNews);
  if (c.diesBy == 0) expectColourClosingBand(session.screen());
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalTest,
    ::testing::Values(SignalCase{"CtrlBackslash", {}, "\x1c", SIGQUIT, SIGQUIT},
                      SignalCase{"HangupUnderNohup", {SIGHUP}, "", SIGHUP, 0},
                      SignalCase{"CtrlCInABackgroundJobOfAScript", {SIGINT}, "\x03", SIGINT, 0},
                      SignalCase{"TerminateIgnored", {SIGTERM}, "", SIGTERM, 0},
                      SignalCase{"UserSignal", {}, "", SIGUSR1, SIGUSR1},
                      SignalCase{"AlarmClock", {}, "", SIGALRM, SIGALRM},
                      SignalCase{"CpuLimit", {}, "", SIGXCPU, SIGXCPU},
                      SignalCase{"SegmentationFault", {}, "", SIGSEGV, SIGSEGV},
                      SignalCase{"Abort", {}, "", SIGABRT, SIGABRT}),
    [](const ::testing::TestParamInfo<SignalCase>& run) { return run.param.name; });

// Ctrl+Z during the closing screen's first wait: the terminal is given back while
// the program is stopped. The shell then clears the screen; on going on, the
// program takes the terminal again and draws its whole picture anew, the banner
// too, which has not changed since the start.
TEST(Signals, CtrlZGivesTheTerminalBackAndGoingOnRedrawsTheWholePicture) {
  WorkFolder folder;
  writeOneEntry(folder);
  SessionOptions options;
  options.asForegroundJob = true;
  TerminalSession session(folder.path(), options);
  enum class Step { running, suspending, continued } step = Step::running;
  bool givenBack = false;
  session.runToEnd([&](TerminalSession& running) {
    if (step == Step::running && thankYouShownOn(15)(running.screen())) {
      running.press("\x1a");
      step = Step::suspending;
    } else if (step == Step::suspending && running.programStopped()) {
      running.writeAfterRun("");  // everything it wrote before stopping
      givenBack = running.screen().cursorVisible() && (running.modesNow().c_lflag & ECHO) != 0;
      running.writeAfterRun("\x1b[H\x1b[2J$ fg\r\n");
      running.signal(SIGCONT);
      step = Step::continued;
    }
  });
  ASSERT_FALSE(session.timedOut());
  ASSERT_EQ(step, Step::continued);
  EXPECT_TRUE(givenBack);

  EXPECT_EQ(session.exitStatus(), 0) << "ended by signal " << session.terminatingSignal();
  const VirtualScreen& screen = session.screen();
  expectColourBanner(screen);
  EXPECT_TRUE(showsAt(screen, 15, 25, thankYou));
  expectColourClosingBand(screen);
  EXPECT_FALSE(screen.text(1).find("$ fg") != std::string::npos) << screen.text(1);
  expectModesRestored(session);
  EXPECT_EQ(folder.read("news.ans"), convertedNews);
}

// A file-size limit makes the write fail, as a full disk does, instead of ending
// the process.
TEST(Signals, AFileSizeLimitIsADiskFull) {
  WorkFolder folder;
  folder.write("tintwell.cfg", crlfLines({"big.txt big.ans red"}));
  folder.write("big.txt", repeated(std::string(70, 'x') + "\r\n", 300));
  SessionOptions options;
  options.limits = {{RLIMIT_FSIZE, 4096}};
  TerminalSession session(folder.path(), withoutWaits(options));
  ASSERT_TRUE(runToItsEnd(session));

  EXPECT_EQ(session.exitStatus(), 61) << "ended by signal " << session.terminatingSignal();
  expectModesRestored(session);
  EXPECT_TRUE(session.screen().cursorVisible());
}

// The program dies by Ctrl+C's signal, so a shell's loop around it stops too.
TEST(Signals, CtrlCStopsTheShellLoopAroundTheProgram) {
  WorkFolder folder;
  writeOneEntry(folder);
  SessionOptions options;
  options.arguments = {};
  options.shellCommand =
      "for run in 1 2 3; do \"$TINTWELL\" -m; echo \"after run $run\"; done; echo looped";
  TerminalSession session(folder.path(), options);
  bool interrupted = false;
  session.runToEnd([&](TerminalSession& running) {
    if (interrupted || !thankYouShownOn(15)(running.screen())) return;
    running.press("\x03");
    interrupted = true;
  });
  ASSERT_FALSE(session.timedOut());
  ASSERT_TRUE(interrupted);

  EXPECT_EQ(session.output().find("after run"), std::string::npos) << "the loop went on";
  EXPECT_EQ(session.output().find("looped"), std::string::npos) << "the loop went on";
  EXPECT_EQ(session.terminatingSignal(), SIGINT) << "the shell's status " << session.exitStatus();
  expectModesRestored(session);
}

// A resize or a resume during the error screen's 3-s wait, which follows its
// 1.6-s sweep: the whole picture is drawn again at once, while the wait goes on,
// not when it ends two seconds later.
TEST(Signals, ARedrawComesAtOnceDuringAWait) {
  constexpr double intoTheWait = 2.5;  // after the error screen shows
  constexpr double redrawBound = 1.5;  // the wait still has two seconds to go
  struct Case {
    const char* name;
    bool resize;  // else SIGCONT
  };
  for (const Case c : {Case{"resize", true}, Case{"resume", false}}) {
    SCOPED_TRACE(c.name);
    WorkFolder folder;
    folder.write("tintwell.cfg", crlfLines({"news.txt"}));
    folder.write("news.txt", "Hi\r\n");
    SessionOptions options;
    options.arguments = {"-m"};
    TerminalSession session(folder.path(), options);
    std::optional<double> errorShownAt, signalledAt, redrawnAt;
    std::size_t signalledAtByte = 0;
    bool errorScreenWhenRedrawn = false;
    session.runToEnd([&](TerminalSession& running) {
      const double now = running.secondsSinceStart();
      if (!errorShownAt) {
        if (showsAt(running.screen(), 8, 7, "Error Number  5 ")) errorShownAt = now;
      } else if (!signalledAt) {
        if (now < *errorShownAt + intoTheWait) return;
        signalledAtByte = running.output().size();
        signalledAt = now;
        if (c.resize)
          running.resize(terminalRows + 1, terminalColumns);
        else
          running.signal(SIGCONT);
      } else if (!redrawnAt &&
                 running.output().find("\x1b[2J", signalledAtByte) != std::string::npos) {
        redrawnAt = now;
        errorScreenWhenRedrawn = showsAt(running.screen(), 8, 7, "Error Number  5 ") &&
                                 !showsAt(running.screen(), 15, 25, thankYou);
      }
    });
    ASSERT_FALSE(session.timedOut());
    ASSERT_TRUE(signalledAt);
    ASSERT_TRUE(redrawnAt) << "never redrawn";
    EXPECT_TRUE(errorScreenWhenRedrawn) << "redrawn only when the wait ended";
    EXPECT_LT(*redrawnAt - *signalledAt, redrawBound);
    EXPECT_EQ(session.exitStatus(), 5);
  }
}

}  // namespace
}  // namespace tintwell::e2e
