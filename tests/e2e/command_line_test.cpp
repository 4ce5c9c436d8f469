// SPDX-License-Identifier: MIT
// The options as a user meets them: in a folder that holds a configuration, with
// the program's stderr kept apart from what it shows on the terminal.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

const std::string redHi = "\x1b[0;31m\x1b[2J\r\n\x1b[0;31mHi\r\n";

// What a normal run of one entry spends waiting: the closing screen's two waits of
// a second and its eighteen pauses of a tenth. A run without waits, which takes
// milliseconds, stays below it however loaded the machine.
constexpr double normalRunsWaits = 3.8;

SessionOptions withArguments(const WorkFolder& folder, std::vector<std::string> arguments) {
  SessionOptions options;
  options.arguments = std::move(arguments);
  options.stderrFile = folder.path() / "stderr.txt";
  return options;
}

// A command line that is not a run: the configuration beside it is left alone.
struct NoRun {
  std::string name;
  std::vector<std::string> arguments;
  int exitStatus;
  std::string stdoutStart;
  std::string stderrText;
};

void PrintTo(const NoRun& noRun, std::ostream* out) {
  *out << noRun.name;
}

class NoRunTest : public ::testing::TestWithParam<NoRun> {};

TEST_P(NoRunTest, ConvertsNothingAndDrawsNothing) {
  const NoRun& noRun = GetParam();
  WorkFolder folder;
  writeOneEntry(folder);
  TerminalSession session(folder.path(), withArguments(folder, noRun.arguments));
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());

  EXPECT_EQ(session.exitStatus(), noRun.exitStatus);
  EXPECT_EQ(session.output().substr(0, noRun.stdoutStart.size()), noRun.stdoutStart);
  EXPECT_EQ(session.output().find('\x1b'), std::string::npos) << "the terminal was drawn on";
  EXPECT_EQ(folder.read("stderr.txt"), noRun.stderrText);
  EXPECT_EQ(folder.read("news.ans"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    , NoRunTest,
    ::testing::Values(
        NoRun{"Help", {"--help"}, 0, "Usage: tintwell [OPTION]...\r\n", ""},
        NoRun{"Version", {"-V"}, 0, std::string("tintwell ") + TINTWELL_VERSION + "\r\n", ""},
        NoRun{"StrayArgument",
              {"other.cfg"},
              2,
              "",
              "tintwell: unexpected argument 'other.cfg'\nTry 'tintwell --help'.\n"},
        NoRun{"UnknownOption",
              {"-nx"},
              2,
              "",
              "tintwell: unknown option '-x'\nTry 'tintwell --help'.\n"},
        NoRun{"MissingDirectory",
              {"-C", "nowhere"},
              2,
              "",
              "tintwell: cannot change to directory 'nowhere': No such file or directory\n"}),
    [](const ::testing::TestParamInfo<NoRun>& noRun) { return noRun.param.name; });

// Nothing reaches the terminal, not even the final picture, and nothing is heard.
TEST(QuietRun, LeavesOnlyTheFilesAndTheExitStatus) {
  WorkFolder folder;
  writeOneEntry(folder);
  TerminalSession session(folder.path(), withArguments(folder, {"--quiet"}));
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());

  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_EQ(folder.read("news.ans"), redHi);
  EXPECT_EQ(session.output(), "");
  EXPECT_EQ(folder.read("stderr.txt"), "");
  // Without a wait the whole run is over long before a normal run's waits would be.
  EXPECT_LT(session.runSeconds(), normalRunsWaits);
}

TEST(NoWaitRun, DrawsEveryScreenYetTakesNoTimeToDoIt) {
  WorkFolder folder;
  writeOneEntry(folder);
  TerminalSession session(folder.path(), withArguments(folder, {"-n", "-m"}));
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());

  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_EQ(folder.read("news.ans"), redHi);
  EXPECT_EQ(folder.read("stderr.txt"), "");
  expectColourBanner(session.screen());
  EXPECT_TRUE(showsAt(session.screen(), 15, 25, thankYou));
  expectColourClosingBand(session.screen());
  EXPECT_LT(session.runSeconds(), normalRunsWaits);
}

// Linux text throughout: the configuration and a bulletin end their lines in LF
// alone, as any editor here writes them; another bulletin already has CR LF.
TEST(LinuxText, BecomesBoardFilesInOneStepWithLf) {
  WorkFolder folder;
  folder.write("tintwell.cfg",
               "news.txt news.ans yellow blue\n~ a comment\nweather.txt weather.ans bcyan\n");
  folder.write("news.txt", "Hi\nthere\n");
  folder.write("weather.txt", "Sunny\r\n");
  TerminalSession session(folder.path(), withArguments(folder, {"-q", "--lf"}));
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());

  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_EQ(folder.read("stderr.txt"), "");
  const std::string news = "\x1b[44;1;33m";
  EXPECT_EQ(folder.read("news.ans"), news + "\x1b[2J\r\n" + news + "Hi\r\n" + news + "there\r\n");
  const std::string bcyan = "\x1b[0;1;36m";
  EXPECT_EQ(folder.read("weather.ans"), bcyan + "\x1b[2J\r\n" + bcyan + "Sunny\r\n");
}

}  // namespace
}  // namespace tintwell::e2e
