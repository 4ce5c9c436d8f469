// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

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
// ends on it with the terminal restored and the files written, unless the caller
// had it ignored, in which case the run goes on to its own end.
struct SignalCase {
  std::string name;
  std::vector<int> ignored;
  std::string key;  // typed on the terminal; empty: `signalNumber` is sent
  int signalNumber;
  int exitStatus;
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

  EXPECT_EQ(session.exitStatus(), c.exitStatus)
      << "ended by signal " << session.terminatingSignal();
  expectModesRestored(session);
  EXPECT_TRUE(session.screen().cursorVisible());
  EXPECT_EQ(folder.read("news.ans"), convertedNews);
  if (c.exitStatus == 0) expectColourClosingBand(session.screen());
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalTest,
    ::testing::Values(SignalCase{"CtrlBackslash", {}, "\x1c", SIGQUIT, 128 + SIGQUIT},
                      SignalCase{"HangupUnderNohup", {SIGHUP}, "", SIGHUP, 0},
                      SignalCase{"CtrlCInABackgroundJobOfAScript", {SIGINT}, "\x03", SIGINT, 0},
                      SignalCase{"TerminateIgnored", {SIGTERM}, "", SIGTERM, 0}),
    [](const ::testing::TestParamInfo<SignalCase>& run) { return run.param.name; });

// Output stopped with Ctrl+S holds the program's next frame back; a terminating
// signal still ends the run, without waiting for the output to go on.
TEST(Signals, ATerminatingSignalEndsARunWhoseOutputIsStopped) {
  WorkFolder folder;
  writeOneEntry(folder);
  SessionOptions options;
  options.timeout = std::chrono::seconds(10);
  TerminalSession session(folder.path(), options);
  std::optional<double> stoppedAt;
  bool sent = false;
  session.runToEnd([&](TerminalSession& running) {
    if (!stoppedAt && terminalTakenOver()(running.screen())) {
      running.press("\x13");
      stoppedAt = running.secondsSinceStart();
    } else if (stoppedAt && !sent && running.secondsSinceStart() > *stoppedAt + 0.5) {
      running.signal(SIGTERM);
      sent = true;
    }
  });
  ASSERT_FALSE(session.timedOut());
  ASSERT_TRUE(sent);
  EXPECT_EQ(session.exitStatus(), 128 + SIGTERM)
      << "ended by signal " << session.terminatingSignal();
  expectModesRestored(session);
}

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

}  // namespace
}  // namespace tintwell::e2e
