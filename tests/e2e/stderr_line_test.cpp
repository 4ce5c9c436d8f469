// SPDX-License-Identifier: MIT
// The one line on stderr that tells how a run ended.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

// Runs the program in a fresh work folder and compares how it ended with a table row: its status
// and the exact text on stderr. The parameterised test sends stderr to a file, so the picture on
// the terminal cannot mix with the text it compares. A separate test leaves stderr on the terminal
// and checks where the line lands on the screen. Both read their results only after the session
// has run to its end without timing out.
struct Ending {
  std::string name;
  std::optional<std::string> configuration;  // nothing: no configuration file at all
  std::vector<std::string> arguments;
  int exitStatus;
  std::string stderrText;
  std::string configurationName = "tintwell.cfg";
  bool pressCtrlC = false;  // during the closing screen
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Ending; a failure then shows the row's name.
void PrintTo(const Ending& ending, std::ostream* out) {
  *out << ending.name;
}

class StderrLineTest : public ::testing::TestWithParam<Ending> {};

TEST_P(StderrLineTest, NamesTheFileAndWhatWentWrong) {
  const Ending& ending = GetParam();
  WorkFolder folder;
  // nullopt leaves the folder without a configuration, which is not the same as writing an empty
  // one.
  if (ending.configuration) folder.write(ending.configurationName, *ending.configuration);
  folder.write("news.txt", "Hi\r\n");
  SessionOptions options;
  options.arguments = ending.arguments;
  options.stderrFile = folder.path() / "stderr.txt";
  TerminalSession session(folder.path(), options);
  bool pressed = false;
  session.runToEnd([&](TerminalSession& running) {
    // The callback runs repeatedly while the session lasts, so `pressed` keeps Ctrl+C to a single
    // press, made once the closing text is on row 15.
    if (!ending.pressCtrlC || pressed || !thankYouShownOn(15)(running.screen())) return;
    running.press("\x03");
    pressed = true;
  });
  ASSERT_FALSE(session.timedOut());

  // A run ended by a signal counts here as 128 plus its number, so SIGINT (2) gives 130; the
  // signal itself is checked below, as 130 could also be a plain exit status.
  EXPECT_EQ(session.shellStatus(), ending.exitStatus);
  if (ending.pressCtrlC) {
    EXPECT_EQ(session.terminatingSignal(), SIGINT);
  }
  std::string expected = ending.stderrText;
  // Only the first FOLDER is replaced, and 6 is its length. The path is canonical, so symbolic
  // links in the temporary path are already resolved in the expected text.
  if (const std::size_t at = expected.find("FOLDER"); at != std::string::npos)
    expected.replace(at, 6, std::filesystem::canonical(folder.path()).string());
  // The whole file is compared, so a second line or stray output fails too.
  EXPECT_EQ(folder.read("stderr.txt"), expected);
}

const std::vector<std::string> quiet = {"-q"};

// Line numbers count comments and blank lines: in EntryLineTooShort the bad entry is the third
// line, after one of each. The last two members have defaults, so a row that sets pressCtrlC must
// also spell out configurationName.
INSTANTIATE_TEST_SUITE_P(
    , StderrLineTest,
    ::testing::Values(
        Ending{"Complete", crlfLines({"news.txt news.ans red"}), quiet, 0, ""},
        Ending{"OutputInMissingDirectory", crlfLines({"news.txt nowhere/news.ans red"}), quiet, 76,
               "tintwell: tintwell.cfg, line 1: nowhere/news.ans: error 76: path not found\n"},
        Ending{"SourceInMissingDirectory", crlfLines({"nowhere/news.txt news.ans red"}), quiet, 76,
               "tintwell: tintwell.cfg, line 1: nowhere/news.txt: error 76: path not found\n"},
        Ending{"EntryLineTooShort", crlfLines({"~ the board", "", "news.txt"}), quiet, 5,
               "tintwell: tintwell.cfg, line 3: error 5: illegal function call (an entry needs a "
               "source, an output and a colour)\n"},
        Ending{"BadColour", crlfLines({"news.txt news.ans red", "news.txt notes.ans Red"}), quiet,
               1, "tintwell: tintwell.cfg, line 2: bad colour \"Red\" (did you mean \"red\"?)\n"},
        Ending{"MissingBulletin", crlfLines({"weather.txt weather.ans red"}), quiet, 1,
               "tintwell: tintwell.cfg, line 1: weather.txt: bulletin not found or empty\n"},
        // FOLDER: the folder the run is in.
        Ending{"MissingConfiguration", std::nullopt, quiet, 1,
               "tintwell: tintwell.cfg: configuration not found or empty (looked in FOLDER; name "
               "the board's folder with -C DIR)\n"},
        Ending{"OtherConfigurationMissing",
               std::nullopt,
               {"-q", "--config=other.cfg"},
               1,
               "tintwell: other.cfg: configuration not found or empty (looked in FOLDER; name the "
               "board's folder with -C DIR)\n"},
        // The configuration named by --config is guarded like tintwell.cfg.
        Ending{"OutputNamesTheOtherConfiguration",
               crlfLines({"news.txt board.cfg red"}),
               {"-q", "-c", "board.cfg"},
               55,
               "tintwell: board.cfg, line 1: board.cfg: error 55: file already open (the output is "
               "the configuration itself)\n",
               "board.cfg"},
        Ending{"Interrupted",
               crlfLines({"news.txt news.ans red"}),
               {"-m"},
               130,
               "tintwell: ended by signal 2\n",
               "tintwell.cfg",
               true}),
    [](const ::testing::TestParamInfo<Ending>& ending) { return ending.param.name; });

// On a terminal the line comes once the terminal is restored, below the picture;
// the sound that the error sweep started up does not swallow it.
TEST(StderrLine, StandsBelowThePictureOnTheTerminal) {
  WorkFolder folder;
  folder.write("tintwell.cfg", crlfLines({"news.txt nowhere/news.ans red"}));
  folder.write("news.txt", "Hi\r\n");
  // stderrFile stays unset, so the line goes to the terminal.
  SessionOptions options;
  options.arguments = {"--no-wait"};
  TerminalSession session(folder.path(), options);
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());

  EXPECT_EQ(session.exitStatus(), 76);
  const VirtualScreen& screen = session.screen();
  EXPECT_TRUE(showsAt(screen, 8, 7, "Error Number  76 "));
  // The picture takes 25 rows, so the line belongs on row 26. Its 74 characters fit in 80 columns,
  // and its newline leaves the cursor on row 27.
  EXPECT_TRUE(showsAt(
      screen, 26, 1, "tintwell: tintwell.cfg, line 1: nowhere/news.ans: error 76: path not found"));
  // Default colours across the row show that the picture's colours were reset before the line was
  // written.
  EXPECT_TRUE(colouredAs(screen, 26, 1, 80, defaultColour, defaultColour));
  EXPECT_EQ(screen.cursorRow(), 27);
}

}  // namespace
}  // namespace tintwell::e2e
