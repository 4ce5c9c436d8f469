// SPDX-License-Identifier: MIT
// --keep-going and --check: every failing entry of a configuration told, in order,
// on its line, with the status of the first.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "control/program.h"
#include "control/run.h"
#include "control/run_ending.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::crlfLines;

// The 0 resets every attribute before 31 picks the red foreground, so no colour or brightness set
// earlier carries over.
const std::string red = "\x1b[0;31m";

// Holds only for a source of one line: the colour, the screen clear and a line end come first,
// then the colour again before the text. A second line would need the colour repeated before it
// too.
std::string converted(const std::string& line) {
  return red + "\x1b[2J\r\n" + red + line + "\r\n";
}

struct Board : testing::RunFixture {
  Board(const std::string& configuration, RunSettings settings)
      : RunFixture({}, std::move(settings)) {
    files.addFile("/work/tintwell.cfg", configuration);
    files.addFile("/work/news.txt", crlfLines({"Board news"}));
    files.addFile("/work/rules.txt", crlfLines({"Be kind"}));
    // An output that is there before the run. Its text differs from what a conversion would give,
    // so an overwrite shows.
    files.addFile("/work/three.ans", "yesterday's bulletin");
  }
  // Looks at each of the 25 rows by itself, so text that wraps onto the next row is not found.
  bool shows(const std::string& text) const {
    for (int row = 1; row <= 25; ++row)
      if (this->text(row, 1, 80).find(text) != std::string::npos) return true;
    return false;
  }
};

const std::string manyProblems = crlfLines({
    "news.txt one.ans red",
    "absent.txt two.ans red",
    "news.txt three.ans Blu",
    "news.txt",
    "news.txt no/four.ans red",
    "~ a comment",
    "news.txt five.ans red blu",
    "news.txt news.txt red",
    "rules.txt six.ans red",
    "news.txt seven.ans xm blue",
    "news.txt tintwell.cfg red",
});

const std::string manyProblemLines =
    "tintwell: tintwell.cfg, line 2: absent.txt: bulletin not found or empty\n"
    "tintwell: tintwell.cfg, line 3: bad colour \"Blu\" (did you mean \"blue\"?)\n"
    "tintwell: tintwell.cfg, line 4: error 5: illegal function call (an entry needs a source, "
    "an output and a colour)\n"
    "tintwell: tintwell.cfg, line 5: no/four.ans: error 76: path not found\n"
    "tintwell: tintwell.cfg, line 7: bad background colour \"blu\" (did you mean \"blue\"?)\n"
    "tintwell: tintwell.cfg, line 8: news.txt: error 55: file already open (the output is the "
    "entry's source)\n"
    "tintwell: tintwell.cfg, line 10: error 5: illegal function call\n"
    "tintwell: tintwell.cfg, line 11: tintwell.cfg: error 55: file already open (the output is "
    "the configuration itself)\n";

TEST(EveryProblemTest, EachFailingEntryIsToldInOrderWithTheFirstOnesStatus) {
  struct Case {
    const char* name;
    std::string configuration;
    std::string lines;
    int status;
  };
  // The first two cases pull in opposite directions: one starts with an alert, status 1, and meets
  // 5, 76 and 55 later; the other starts with 76 and meets an alert later. Taking the last, the
  // highest or the lowest status would fail at least one of them.
  const Case cases[] = {
      {"many problems", manyProblems, manyProblemLines, exitAlert},
      {"an error code first",
       crlfLines({"news.txt no/one.ans red", "absent.txt two.ans red", "news.txt three.ans red"}),
       "tintwell: tintwell.cfg, line 1: no/one.ans: error 76: path not found\n"
       "tintwell: tintwell.cfg, line 2: absent.txt: bulletin not found or empty\n",
       toInt(ErrorCode::pathNotFound)},
      {"no problem", crlfLines({"news.txt one.ans red", "rules.txt six.ans red"}), "",
       exitComplete},
  };
  for (bool check : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (check ? ", --check" : ", --keep-going"));
      RunSettings settings;
      (check ? settings.check : settings.keepGoing) = true;
      // New files for every pass: outputs written under --keep-going would otherwise still be
      // there when --check is expected to leave none.
      Board board(c.configuration, settings);
      EXPECT_EQ(runProgram(board.run), c.status);
      EXPECT_EQ(board.run.stderrText(), c.lines);
      // No alert and no error screen: the closing screen ends the run.
      EXPECT_FALSE(board.shows("Color error"));
      EXPECT_FALSE(board.shows("Error"));
      EXPECT_TRUE(board.shows("Thank you for using TINTWELL!"));
      EXPECT_EQ(board.files.openHandleCount(), 0);
      // --check writes nothing; --keep-going converts what it can, and a failing
      // entry's output stays as it was.
      const bool converts = !check;
      // "one.ans red" is also found inside "no/one.ans red", so the second search keeps out the
      // case whose output folder is missing.
      if (c.configuration.find("one.ans red") != std::string::npos &&
          c.configuration.find("no/one.ans") == std::string::npos) {
        EXPECT_EQ(board.files.content("/work/one.ans"),
                  converts ? std::optional(converted("Board news")) : std::nullopt);
      }
      for (const char* never : {"two.ans", "five.ans", "seven.ans"})
        EXPECT_FALSE(board.files.exists(std::string("/work/") + never)) << never;
      // Only this configuration gives three.ans a bad colour. In the second case its entry is
      // good, and --keep-going replaces the file.
      if (c.configuration == manyProblems) {
        EXPECT_EQ(board.files.content("/work/three.ans"), "yesterday's bulletin");
        EXPECT_EQ(board.files.content("/work/six.ans"),
                  converts ? std::optional(converted("Be kind")) : std::nullopt);
      }
      EXPECT_EQ(board.files.content("/work/news.txt"), crlfLines({"Board news"}));
      for (const std::string& path : board.files.filePaths())
        EXPECT_EQ(path.find("/.tintwell-"), std::string::npos) << path;
    }
  }
}

// A problem with the configuration itself still ends the run at once, with its
// alert or error screen.
TEST(EveryProblemTest, AProblemWithTheConfigurationItselfEndsTheRunAtOnce) {
  for (bool check : {false, true}) {
    SCOPED_TRACE(check ? "--check" : "--keep-going");
    RunSettings settings;
    (check ? settings.check : settings.keepGoing) = true;
    {
      testing::RunFixture missing({}, settings);
      EXPECT_EQ(runProgram(missing.run), exitAlert);
      EXPECT_EQ(missing.run.stderrText(),
                "tintwell: tintwell.cfg: configuration not found or empty (looked in /work; "
                "name the board's folder with -C DIR)\n");
    }
    {
      // A failing entry, then a line too long to be read.
      Board unreadable(crlfLines({"absent.txt two.ans red", std::string(40000, 'x')}), settings);
      EXPECT_EQ(runProgram(unreadable.run), exitAlert);
      EXPECT_EQ(unreadable.run.stderrText(),
                "tintwell: tintwell.cfg, line 1: absent.txt: bulletin not found or empty\n"
                "tintwell: tintwell.cfg, line 2: error 5: illegal function call\n");
      EXPECT_TRUE(unreadable.shows("Error Encountered!"));
    }
  }
}

}  // namespace
}  // namespace tintwell
