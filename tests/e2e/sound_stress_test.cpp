// SPDX-License-Identifier: MIT
// A sound system that misbehaves never holds the run, never shows through, and
// never costs the run its picture or its files.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "plain_run.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

using namespace std::chrono_literals;

const std::string missingBulletinLine =
    "tintwell: tintwell.cfg, line 1: missing.txt: bulletin not found or empty\n";

struct MisbehavingSound {
  std::string name;
  std::string standIn;  // how the stand-in sound library behaves
  bool terminate;       // SIGTERM once the closing screen shows
};

void PrintTo(const MisbehavingSound& c, std::ostream* out) {
  *out << c.name;
}

class MisbehavingSoundTest : public ::testing::TestWithParam<MisbehavingSound> {};

// The alert's siren starts the sound system; the run goes on to its end as if the
// tones were heard, and ends shortly after, whatever the library is doing then.
TEST_P(MisbehavingSoundTest, NeitherHoldsTheRunNorShowsThrough) {
  const MisbehavingSound& c = GetParam();
  WorkFolder folder;
  folder.write("tintwell.cfg", crlfLines({"missing.txt out.ans red"}));
  SessionOptions options;
  options.environment = {{"LD_LIBRARY_PATH", STAND_IN_SOUND_DIRECTORY},
                         {"TINTWELL_STAND_IN", c.standIn}};
  options.stderrFile = folder.path() / "stderr.txt";
  TerminalSession session(folder.path(), options);
  std::string pressed;
  auto press = keepPressing(pressed, 0.15, terminalTakenOver());
  bool signalled = false;
  session.runToEnd([&](TerminalSession& running) {
    if (c.terminate && !signalled && thankYouShownOn(13)(running.screen())) {
      running.signal(SIGTERM);
      signalled = true;
    }
    if (!c.terminate) press(running);
  });
  ASSERT_FALSE(session.timedOut()) << "the sound held the run";

  if (c.terminate) {
    ASSERT_TRUE(signalled);
    EXPECT_EQ(session.terminatingSignal(), SIGTERM) << "exit status " << session.exitStatus();
    EXPECT_EQ(folder.read("stderr.txt"), "tintwell: ended by signal 15\n");
  } else {
    EXPECT_EQ(session.exitStatus(), 1) << "ended by signal " << session.terminatingSignal();
    EXPECT_EQ(folder.read("stderr.txt"), missingBulletinLine);
    expectColourClosingBand(session.screen());
  }
  EXPECT_EQ(session.output().find("stand-in"), std::string::npos) << "the library showed through";
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "init-returned"))
      << "the run waited for the slow start-up";
  expectModesRestored(session);
}

INSTANTIATE_TEST_SUITE_P(
    , MisbehavingSoundTest,
    ::testing::Values(MisbehavingSound{"HangsInInit", "hang-init", false},
                      MisbehavingSound{"HangsInOpen", "hang-open", false},
                      MisbehavingSound{"HangsInClose", "hang-close", false},
                      MisbehavingSound{"StartsSlowly", "slow-init", false},
                      MisbehavingSound{"Chatters", "chatter", false},
                      MisbehavingSound{"HangsInInitThenSignal", "hang-init", true},
                      MisbehavingSound{"HangsInCloseThenSignal", "hang-close", true}),
    [](const ::testing::TestParamInfo<MisbehavingSound>& c) { return c.param.name; });

// No thread to be had: the run is silent, and otherwise as it would be.
TEST(SoundWithoutAThread, IsSilentAndTheRunKeepsItsPictureAndStatus) {
  WorkFolder folder;
  folder.write("tintwell.cfg", crlfLines({"missing.txt out.ans red"}));
  SessionOptions options;
  options.environment = {{"LD_PRELOAD", REFUSED_THREADS_LIBRARY}, {"SDL_AUDIODRIVER", "dummy"}};
  options.stderrFile = folder.path() / "stderr.txt";
  TerminalSession session(folder.path(), options);
  ASSERT_TRUE(runWithWaitsCut(session));

  EXPECT_EQ(session.exitStatus(), 1) << "ended by signal " << session.terminatingSignal();
  EXPECT_EQ(folder.read("stderr.txt"), missingBulletinLine);
  expectColourClosingBand(session.screen());
  expectModesRestored(session);
}

// Started with stdin, stdout and stderr closed, with a tone: every file the run
// writes holds what it should and nothing else. The sound library writes to fds 1
// and 2; a run without waits ends (and writes its stderr line) while the sound
// would still be starting, a race that is run a few times over.
TEST(ClosedStandardDescriptors, NoOutputTakesTheirPlace) {
  const std::string redHi = "\x1b[0;31m\x1b[2J\r\n\x1b[0;31mHi\r\n";
  struct Case {
    const char* name;
    std::string configuration;
    std::vector<std::string> arguments;
    int runs;
    int exitStatus;
    std::string longAns;  // empty: no such file
  };
  const std::string entries = crlfLines({"news.txt news.ans red"});
  const Case cases[] = {
      {"a siren after the conversion",
       entries + crlfLines({"missing.txt out.ans red"}),
       {},
       1,
       1,
       ""},
      {"the error sweep after the conversion", entries + crlfLines({"news.txt"}), {}, 1, 5, ""},
      // A line too long for the program fails the entry with its output open: the
      // output is never made, and no temporary file of it is left either.
      {"no waits, an error with the output open",
       entries + crlfLines({"long.txt long.ans red"}),
       {"-n"},
       8,
       5,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int run = 0; run < c.runs; ++run) {
      WorkFolder folder;
      folder.write("tintwell.cfg", c.configuration);
      folder.write("news.txt", "Hi\r\n");
      folder.write("long.txt", "ok\r\n" + std::string(40000, 'x') + "\r\n");
      PlainOptions options;
      options.arguments = c.arguments;
      options.input = options.output = options.errors = closedFd;
      options.environment = {{"LD_LIBRARY_PATH", STAND_IN_SOUND_DIRECTORY},
                             {"TINTWELL_STAND_IN", "chatter"}};
      PlainRun program(folder.path(), options);
      program.waitForEnd();
      ASSERT_FALSE(program.timedOut());
      EXPECT_EQ(program.exitStatus(), c.exitStatus)
          << "ended by signal " << program.terminatingSignal();
      EXPECT_EQ(folder.read("news.ans"), redHi);
      if (!c.longAns.empty()) {
        EXPECT_EQ(folder.read("long.ans"), c.longAns) << "run " << run;
      }
      std::vector<std::string> names;
      for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        names.push_back(file.path().filename().string());
      EXPECT_EQ(names.size(), c.longAns.empty() ? 4u : 5u) << "a file the run should not have made";
    }
  }
}

}  // namespace
}  // namespace tintwell::e2e
