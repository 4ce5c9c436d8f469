// SPDX-License-Identifier: MIT
// Whole runs of the program in-process, with tintwell.cfg and its bulletins as files.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

#include "control/program.h"
#include "control/run.h"
#include "control/run_ending.h"
#include "platform/posix_file_system.h"
#include "support/memory_file_system.h"
#include "support/real_folder_test.h"
#include "support/run_fixture.h"
#include "support/test_platform.h"

namespace tintwell {
namespace {

using testing::crlfLines;
using testing::TestPlatform;

const std::string red = "\x1b[0;31m";
const std::string bcyan = "\x1b[0;1;36m";
const std::string yellowOnBlue = "\x1b[44;1;33m";
const std::string clearDisplay = "\x1b[2J";

// What the converter writes for these source lines behind this prefix.
std::string converted(const std::string& prefix, std::initializer_list<std::string> lines) {
  std::string text = prefix + clearDisplay + "\r\n";
  for (const std::string& line : lines) text += prefix + line + "\r\n";
  return text;
}

struct WholeRun : testing::RunFixture {
  explicit WholeRun(std::optional<std::string> configuration, RunSettings settings = {})
      : RunFixture({}, std::move(settings)) {
    if (configuration) files.addFile("/work/tintwell.cfg", *configuration);
  }

  int go() { return runProgram(run); }

  std::optional<std::string> file(const std::string& name) const {
    return files.content("/work/" + name);
  }
};

TEST(WholeRunFilesTest, ConvertsEveryEntryOfTheConfiguration) {
  WholeRun w(crlfLines({
      "~ the board's bulletins",
      "news.txt news.ans yellow blue",
      "",
      "weather.txt weather.ans bcyan",
      "rules.txt first.ans red",
      "rules.txt same.ans red",
      "news.txt same.ans bcyan",
  }));
  w.files.addFile("/work/news.txt", crlfLines({"Board news", "", "More news"}));
  w.files.addFile("/work/weather.txt", crlfLines({"Sunny"}));
  w.files.addFile("/work/rules.txt", "Be kind");

  EXPECT_EQ(w.go(), exitComplete);
  EXPECT_EQ(w.file("news.ans"), converted(yellowOnBlue, {"Board news", "", "More news"}));
  // The entry after one with a background has none of its own.
  EXPECT_EQ(w.file("weather.ans"), converted(bcyan, {"Sunny"}));
  EXPECT_EQ(w.file("first.ans"), converted(red, {"Be kind"}));
  // A later entry with the same output replaces the earlier one's file.
  EXPECT_EQ(w.file("same.ans"), converted(bcyan, {"Board news", "", "More news"}));
  EXPECT_EQ(w.file("tintwell.cfg").value_or("").substr(0, 1), "~");
  EXPECT_EQ(w.files.openHandleCount(), 0);
}

// A configuration from any editor: lines that end in LF alone (the example of the
// README as a Linux editor saves it), or in a mix of LF, CR LF and CR.
TEST(WholeRunFilesTest, AConfigurationLineEndsAtLfTooAndEachEntryIsConverted) {
  const std::string configurations[] = {
      "news.txt news.ans yellow blue\n~ a comment: \"~\" in the first column\n"
      "weather.txt weather.ans bcyan\n",
      "news.txt news.ans yellow blue\r\n~ a comment\nweather.txt weather.ans bcyan\r",
  };
  for (const std::string& configuration : configurations) {
    WholeRun w(configuration);
    w.files.addFile("/work/news.txt", crlfLines({"Board news"}));
    w.files.addFile("/work/weather.txt", crlfLines({"Sunny"}));
    EXPECT_EQ(w.go(), exitComplete) << configuration;
    EXPECT_EQ(w.file("news.ans"), converted(yellowOnBlue, {"Board news"})) << configuration;
    EXPECT_EQ(w.file("weather.ans"), converted(bcyan, {"Sunny"})) << configuration;
  }
}

// With --lf a lone LF ends a bulletin line as well; without it, the bulletin's first
// line end decides: an LF before any CR makes it LF text, a CR first keeps a later
// lone LF in its line.
TEST(WholeRunFilesTest, ALoneLfEndsABulletinLineOnlyWhenAskedTo) {
  struct Case {
    bool lfEndsLine;
    std::string source;
    std::initializer_list<std::string> lines;
  };
  const Case cases[] = {
      {true, "a\nb\n", {"a", "b"}},       {true, "a\r\nb\r\n", {"a", "b"}},
      {true, "a\rb\n\n", {"a", "b", ""}}, {false, "a\nb\n", {"a", "b"}},
      {false, "a\nb\r\n", {"a", "b"}},    {false, "a\r\nb\nc\r\n", {"a", "b\nc"}},
      {false, "a\rb\n", {"a", "b\n"}},
  };
  for (const Case& c : cases) {
    RunSettings settings;
    settings.entry.lfEndsLine = c.lfEndsLine;
    WholeRun w(crlfLines({"news.txt news.ans red"}), settings);
    w.files.addFile("/work/news.txt", c.source);
    EXPECT_EQ(w.go(), exitComplete);
    EXPECT_EQ(w.file("news.ans"), converted(red, c.lines)) << c.source;
  }
}

// A byte-order mark in front of the configuration is skipped; anywhere else it is
// a part of the name it stands in.
TEST(WholeRunFilesTest, AByteOrderMarkAtTheStartOfTheConfigurationIsSkipped) {
  WholeRun w("\xEF\xBB\xBFnews.txt news.ans red\r\n~ note\r\n\xEF\xBB\xBFnews.txt two.ans red\r\n");
  w.files.addFile("/work/news.txt", crlfLines({"Board news"}));
  EXPECT_EQ(w.go(), exitAlert);
  EXPECT_EQ(w.file("news.ans"), converted(red, {"Board news"}));
  EXPECT_EQ(
      stderrLine(w.run.ending),
      "tintwell: tintwell.cfg, line 3: \\xef\\xbb\\xbfnews.txt: bulletin not found or empty\n");
}

// --config names the configuration, which keeps every rule of tintwell.cfg.
TEST(WholeRunFilesTest, AnotherConfigurationFileIsReadAndGuardedLikeTheUsualOne) {
  RunSettings settings;
  settings.configurationFile = "board.cfg";
  const std::string configuration = crlfLines({"news.txt news.ans red", "news.txt board.cfg red"});
  WholeRun w(std::nullopt, settings);
  w.files.addFile("/work/board.cfg", configuration);
  w.files.addFile("/work/tintwell.cfg", crlfLines({"news.txt other.ans red"}));
  w.files.addFile("/work/news.txt", crlfLines({"Board news"}));
  EXPECT_EQ(w.go(), toInt(ErrorCode::fileAlreadyOpen));
  EXPECT_EQ(w.file("news.ans"), converted(red, {"Board news"}));
  EXPECT_EQ(w.file("board.cfg"), configuration);
  EXPECT_FALSE(w.files.exists("/work/other.ans"));
}

TEST(WholeRunFilesTest, AConfigurationOfCommentsOnlyConvertsNothing) {
  WholeRun w(crlfLines({"~ nothing to do today", "", "~news.txt news.ans red"}));
  EXPECT_EQ(w.go(), exitComplete);
  EXPECT_FALSE(w.files.exists("/work/news.ans"));
  EXPECT_EQ(w.files.openHandleCount(), 0);
}

// The failing entry's output stays as it was before the run: absent, or its old file.
TEST(WholeRunFilesTest, AFailureKeepsEarlierEntriesAndTheFailingOutputAsItWas) {
  WholeRun w(crlfLines({
      "one.txt one.ans red",
      "two.txt two.ans bcyan",
      "three.txt three.ans red",
      "four.txt four.ans red",
  }));
  w.files.addFile("/work/one.txt", crlfLines({"first"}));
  w.files.addFile("/work/two.txt", crlfLines({"second"}));
  // The third line, with its prefix, is too long for one line of text.
  w.files.addFile("/work/three.txt", crlfLines({"a", "b", std::string(32761, 'x'), "c"}));
  w.files.addFile("/work/four.txt", crlfLines({"fourth"}));
  w.files.addFile("/work/three.ans", "yesterday's bulletin");

  EXPECT_EQ(w.go(), toInt(ErrorCode::illegalFunctionCall));
  EXPECT_EQ(w.file("one.ans"), converted(red, {"first"}));
  EXPECT_EQ(w.file("two.ans"), converted(bcyan, {"second"}));
  EXPECT_EQ(w.file("three.ans"), "yesterday's bulletin");
  EXPECT_FALSE(w.files.exists("/work/four.ans"));
  EXPECT_EQ(w.files.openHandleCount(), 0);
}

// A disk that fills up while an output is written: the code, and yesterday's
// bulletin in its place, whole; the outputs before it are new.
TEST(WholeRunFilesTest, ADiskFullOutputStaysAsItWas) {
  WholeRun w(crlfLines({"one.txt one.ans red", "two.txt two.ans red"}));
  w.files.addFile("/work/one.txt", crlfLines({"first"}));
  w.files.addFile("/work/two.txt", crlfLines({std::string(3000, 'x'), "second"}));
  w.files.addFile("/work/two.ans", "yesterday's bulletin");
  w.files.setFreeSpace(converted(red, {"first"}).size() + 1000);
  EXPECT_EQ(w.go(), toInt(ErrorCode::diskFull));
  EXPECT_EQ(stderrLine(w.run.ending),
            "tintwell: tintwell.cfg, line 2: two.ans: error 61: disk full\n");
  EXPECT_EQ(w.file("one.ans"), converted(red, {"first"}));
  EXPECT_EQ(w.file("two.ans"), "yesterday's bulletin");
  for (const std::string& path : w.files.filePaths())
    EXPECT_EQ(path.find("/.tintwell-"), std::string::npos) << path;
}

TEST(WholeRunFilesTest, AnOutputThatIsItsSourceIsRefusedAndTheSourceKept) {
  const std::string news = crlfLines({"Board news"});
  for (const std::string entry : {"news.txt news.txt red", "news.txt alias.txt red"}) {
    WholeRun w(crlfLines({entry}));
    w.files.addFile("/work/news.txt", news);
    w.files.addLink("/work/news.txt", "/work/alias.txt");
    EXPECT_EQ(w.go(), toInt(ErrorCode::fileAlreadyOpen)) << entry;
    EXPECT_EQ(w.file("news.txt"), news) << entry;
  }
}

TEST(WholeRunFilesTest, AnOutputThatIsTheConfigurationIsRefused) {
  const std::string configuration = crlfLines({"news.txt tintwell.cfg red"});
  WholeRun w(configuration);
  w.files.addFile("/work/news.txt", crlfLines({"Board news"}));
  EXPECT_EQ(w.go(), toInt(ErrorCode::fileAlreadyOpen));
  EXPECT_EQ(w.file("tintwell.cfg"), configuration);
}

TEST(WholeRunFilesTest, AMissingOrEmptySourceEndsTheRunThroughTheAlert) {
  for (bool emptySource : {false, true}) {
    WholeRun w(crlfLines({"one.txt one.ans red", "news.txt news.ans red", "two.txt two.ans red"}));
    w.files.addFile("/work/one.txt", crlfLines({"first"}));
    w.files.addFile("/work/two.txt", crlfLines({"second"}));
    if (emptySource) w.files.addFile("/work/news.txt", "");

    EXPECT_EQ(w.go(), exitAlert) << emptySource;
    EXPECT_EQ(w.text(8, 17, 54), "Error Condition: No blt named news.txt") << emptySource;
    EXPECT_EQ(w.file("one.ans"), converted(red, {"first"})) << emptySource;
    EXPECT_FALSE(w.files.exists("/work/news.ans")) << emptySource;
    EXPECT_FALSE(w.files.exists("/work/two.ans")) << emptySource;
    EXPECT_EQ(w.files.exists("/work/news.txt"), emptySource) << emptySource;
  }
}

// The alert names the configuration that is missing, and so does its advice.
TEST(WholeRunFilesTest, AMissingOrEmptyConfigurationIsNamedInTheAlert) {
  struct Case {
    std::optional<std::string> content;
    std::string configuration;
  };
  const Case cases[] = {
      {std::nullopt, "tintwell.cfg"},
      {"", "tintwell.cfg"},
      {std::nullopt, "board.cfg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configuration + (c.content ? " (empty)" : " (missing)"));
    RunSettings settings;
    settings.configurationFile = c.configuration;
    WholeRun w(std::nullopt, settings);
    if (c.content) w.files.addFile("/work/" + c.configuration, *c.content);
    EXPECT_EQ(w.go(), exitAlert);
    const std::string named = "Error Condition: No blt named " + c.configuration + " found!";
    EXPECT_EQ(w.text(8, 17, 16 + static_cast<int>(named.size())), named);
    const std::string advice =
        "Check " + c.configuration + " for correct bulletin name and location";
    EXPECT_EQ(w.text(11, 11, 10 + static_cast<int>(advice.size())), advice);
    // An empty configuration is left in place; a missing one is not made.
    EXPECT_EQ(w.file(c.configuration), c.content);
  }
}

// With --config, the alerts' advice names that file.
TEST(WholeRunFilesTest, TheAlertsNameTheConfigurationOfTheRun) {
  RunSettings settings;
  settings.configurationFile = "board.cfg";
  for (const std::string entry : {"absent.txt news.ans red", "news.txt news.ans purple"}) {
    SCOPED_TRACE(entry);
    WholeRun w(std::nullopt, settings);
    w.files.addFile("/work/board.cfg", crlfLines({entry}));
    w.files.addFile("/work/news.txt", crlfLines({"Board news"}));
    EXPECT_EQ(w.go(), exitAlert);
    if (entry.starts_with("absent")) {
      EXPECT_EQ(w.text(11, 11, 64), "Check board.cfg for correct bulletin name and location");
    } else {
      EXPECT_EQ(w.text(12, 4, 64), "Color error has occurred: check your board.cfg color choices!");
    }
  }
}

TEST(WholeRunFilesTest, ABadEntryTouchesNoFileOfItsOwn) {
  struct Row {
    std::string entry;
    int status;
  };
  const Row rows[] = {
      {"news.txt news.ans Red", exitAlert},
      {"news.txt news.ans red\t", exitAlert},
      {"news.txt news.ans", toInt(ErrorCode::illegalFunctionCall)},
      {"news.txt\tnews.ans\tred", toInt(ErrorCode::illegalFunctionCall)},
      {" news.ans red blue", toInt(ErrorCode::badFileNameOrNumber)},
      {"news.txt news.ans red Blue", exitAlert},
      {"news.txt news.ans red # note", exitAlert},
  };
  for (const Row& row : rows) {
    WholeRun w(crlfLines({row.entry}));
    w.files.addFile("/work/news.txt", crlfLines({"Board news"}));
    EXPECT_EQ(w.go(), row.status) << row.entry;
    EXPECT_FALSE(w.files.exists("/work/news.ans")) << row.entry;
    EXPECT_EQ(w.run.console.cellAt(13, 25).character, ' ') << row.entry << ": progress shown";
  }
}

// A background is a name or SGR parameters of its own; anything else would break
// the sequence in front of every line, so it gets the colour alert and its line.
TEST(WholeRunFilesTest, ABackgroundThatIsNoColourGetsTheColourAlert) {
  struct Row {
    std::string entry;
    std::string stderrLine;  // empty: converted, with this prefix
    std::string prefix = {};
  };
  const Row rows[] = {
      {"news.txt news.ans red Blue",
       "tintwell: tintwell.cfg, line 1: bad background colour \"Blue\" (did you mean \"blue\"?)\n"},
      {"news.txt news.ans red blu",
       "tintwell: tintwell.cfg, line 1: bad background colour \"blu\" (did you mean \"blue\"?)\n"},
      {"news.txt news.ans red  # note",
       "tintwell: tintwell.cfg, line 1: bad background colour \"# note\"\n"},
      {"news.txt news.ans red blue green",
       "tintwell: tintwell.cfg, line 1: bad background colour \"blue green\"\n"},
      {"news.txt news.ans red yellow",
       "tintwell: tintwell.cfg, line 1: bad background colour \"yellow\"\n"},
      {"news.txt news.ans Red blue",
       "tintwell: tintwell.cfg, line 1: bad colour \"Red\" (did you mean \"red\"?)\n"},
      {"news.txt news.ans bcyab",
       "tintwell: tintwell.cfg, line 1: bad colour \"bcyab\" (did you mean \"bcyan\"?)\n"},
      {"news.txt news.ans purple", "tintwell: tintwell.cfg, line 1: bad colour \"purple\"\n"},
      {"news.txt news.ans red 44", "", "\x1b[44;31m"},
      {"news.txt news.ans red 5;44", "", "\x1b[5;44;31m"},
      {"news.txt news.ans red   blue  ", "", "\x1b[44;31m"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    WholeRun w(crlfLines({row.entry}));
    w.files.addFile("/work/news.txt", crlfLines({"Board news"}));
    EXPECT_EQ(w.go(), row.stderrLine.empty() ? exitComplete : exitAlert);
    EXPECT_EQ(stderrLine(w.run.ending), row.stderrLine);
    if (row.stderrLine.empty()) {
      EXPECT_EQ(w.file("news.ans"), converted(row.prefix, {"Board news"}));
    } else {
      EXPECT_FALSE(w.files.exists("/work/news.ans"));
      EXPECT_EQ(w.text(12, 4, 28), "Color error has occurred:");
    }
  }
}

// A failure names the file it happened on as the configuration wrote it; one that
// names no file (the entry's colours) or happened reading a line of the
// configuration names the configuration's line.
TEST(WholeRunFilesTest, AFailureNamesItsFileOrItsLine) {
  using testing::FileCall;
  struct Row {
    std::string what;
    std::string entries;
    std::string faultPath;
    FileCall call;
    FileFault fault;
    ErrorCode code;
    std::string file;
    int line;
  };
  const std::string two = crlfLines({"~ bulletins", "news.txt news.ans red"});
  const Row rows[] = {
      // Looking for the next line reads the next block: no line is being read yet.
      {"reading the configuration", two, "/work/tintwell.cfg", FileCall::read,
       FileFault::deviceError, ErrorCode::deviceIoError, "tintwell.cfg", 0},
      {"a configuration line over the text limit", std::string(40000, 'x') + "\r\n", "",
       FileCall::open, FileFault::none, ErrorCode::illegalFunctionCall, "tintwell.cfg", 1},
      {"reading the source", two, "/work/news.txt", FileCall::read, FileFault::mediaError,
       ErrorCode::diskMediaError, "news.txt", 0},
      // The output's new bytes go to the first temporary file made beside it.
      {"writing the output", two, "/work/.tintwell-1", FileCall::write, FileFault::diskFull,
       ErrorCode::diskFull, "news.ans", 0},
      {"opening the output", two, "/work", FileCall::createTemporary, FileFault::tooManyFiles,
       ErrorCode::tooManyFiles, "news.ans", 0},
      {"too few fields", crlfLines({"~", "news.txt news.ans"}), "", FileCall::open, FileFault::none,
       ErrorCode::illegalFunctionCall, "tintwell.cfg", 2},
      {"a foreground too short for its background", crlfLines({"news.txt news.ans xm blue"}), "",
       FileCall::open, FileFault::none, ErrorCode::illegalFunctionCall, "tintwell.cfg", 1},
      {"an output that is the configuration", crlfLines({"news.txt tintwell.cfg red"}), "",
       FileCall::open, FileFault::none, ErrorCode::fileAlreadyOpen, "tintwell.cfg", 0},
      {"a drive in the output's name", crlfLines({"news.txt a:news.ans red"}), "", FileCall::open,
       FileFault::none, ErrorCode::deviceUnavailable, "a:news.ans", 0},
  };
  for (const Row& row : rows) {
    WholeRun w(row.entries);
    w.files.addFile("/work/news.txt", crlfLines({"Board news"}));
    if (!row.faultPath.empty()) w.files.injectFault(row.faultPath, row.call, 1, row.fault);
    EXPECT_EQ(w.go(), toInt(row.code)) << row.what;
    const auto* failed = std::get_if<RunFailed>(&w.run.ending);
    ASSERT_NE(failed, nullptr) << row.what;
    EXPECT_EQ(failed->file, row.file) << row.what;
    EXPECT_EQ(failed->line, row.line) << row.what;
  }
}

TEST(WholeRunFilesTest, OnlyTwentyEightColumnsOfTheProgressLineAreErased) {
  WholeRun w(crlfLines({"news.txt bbs/news/today-01.ans red"}));
  w.files.addFile("/work/news.txt", crlfLines({"Board news"}));
  w.files.makeDirectory("/work/bbs/news");
  EXPECT_EQ(w.go(), exitComplete);
  EXPECT_EQ(w.file("bbs/news/today-01.ans"), converted(red, {"Board news"}));
  // "Creating bbs/news/today-01.ans..." stood in columns 25 to 57; its end stays.
  EXPECT_EQ(w.text(13, 24, 58), std::string(29, ' ') + "ns... ");
}

// The same refusal on real files, where the second name is a symbolic link; the
// run works in the fresh folder, as from its own directory.
class WholeRunPosixTest : public RealFolderRunTest {};

TEST_F(WholeRunPosixTest, AnOutputLinkedToItsSourceIsRefused) {
  const std::string news = crlfLines({"Board news", "More news"});
  writeFile("news.txt", news);
  std::filesystem::create_symlink("news.txt", path("alias.txt"));
  writeFile("tintwell.cfg", crlfLines({"news.txt ok.ans red", "news.txt alias.txt red"}));

  PosixFileSystem files;
  TestPlatform devices(files);
  EXPECT_EQ(runProgram(devices.platform), toInt(ErrorCode::fileAlreadyOpen));
  EXPECT_EQ(contentOf("news.txt"), news);
  EXPECT_EQ(contentOf("ok.ans"), converted(red, {"Board news", "More news"}));
}

}  // namespace
}  // namespace tintwell
