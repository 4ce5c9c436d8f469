// SPDX-License-Identifier: MIT
// Options at the end of a configuration line: the command line gives every entry's,
// a line changes them for its own entry, and a line's option that is no option of
// an entry is that entry's problem, told on its line.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/command_line.h"
#include "control/program.h"
#include "control/run.h"
#include "control/run_ending.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

// A first line ended by CR (so a lone LF is no line end unless --lf says so), with
// a UTF-8 é and too wide for a wrap at 20; then "b", an LF, "c".
const std::string source = "caf\xc3\xa9 and a line long enough to wrap at twenty\rb\nc\r";

RunSettings settingsOf(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "tintwell");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  const CommandLine parsed = parseCommandLine(static_cast<int>(argv.size()), argv.data());
  return std::get<RunSettings>(parsed);
}

// What an output shows of the entry's options.
struct Made {
  bool utf8;
  bool wrapped;
  bool sauce;
  bool lfEnds;
  bool operator==(const Made&) const = default;
};

Made madeOf(const std::string& output) {
  return {output.find("caf\x82") != std::string::npos,
          output.find("enough to wrap at twenty") == std::string::npos,
          output.find("SAUCE00") != std::string::npos, output.find("b\nc") == std::string::npos};
}

const std::string looksLikeUtf8 =
    "tintwell: news.txt: warning: the text looks like UTF-8; --utf8 writes it in code page 437\n";

std::string refusedLine(const std::string& reason) {
  return "tintwell: tintwell.cfg, line 1: error 5: illegal function call (" + reason + ")\n";
}

TEST(EntryOptionsTest, EachLineGivesItsOwnEntryItsOptionsOrIsRefusedOnItsLine) {
  struct Row {
    std::vector<std::string> commandLine;
    std::string options;  // after "news.txt news.ans red"
    std::optional<Made> made;
    std::string refusal = {};  // with no `made`
  };
  const Made plain{false, false, false, false};
  const Made everything{true, true, true, true};
  const Row rows[] = {
      {{}, "", plain},
      {{}, " -u", Made{true, false, false, false}},
      {{}, " --utf8 --sauce --lf -w20", everything},
      {{}, " blue -uw20", Made{true, true, false, false}},
      {{}, " --wr=20 --sauce", Made{false, true, true, false}},
      {{}, " --wrap", plain},  // 79 columns: the line fits
      {{"-u", "-w20", "--sauce", "--lf"}, "", everything},
      {{"-u", "-w20", "--sauce", "--lf"}, " --no-utf8 --no-wrap --no-sauce --no-lf", plain},
      {{"-u"}, " --no-utf8 -u", Made{true, false, false, false}},
      {{"--sauce"}, " -w20", Made{false, true, true, false}},
      {{}, " --bogus", std::nullopt, "unknown entry option \"--bogus\""},
      {{}, " -u -x", std::nullopt, "unknown entry option \"-x\""},
      {{},
       " -w 72",
       std::nullopt,
       "unexpected field \"72\" (a width goes right after the option: -w72 or --wrap=72)"},
      {{}, " -u blue", std::nullopt, "unexpected field \"blue\""},
      {{},
       " --wrap=300",
       std::nullopt,
       "option \"--wrap\" takes a width from 20 to 255, not \"300\""},
      {{}, " -w19", std::nullopt, "option \"-w\" takes a width from 20 to 255, not \"19\""},
      {{}, " --wrap=", std::nullopt, "option \"--wrap\" takes a width from 20 to 255, not \"\""},
      {{}, " --utf8=yes", std::nullopt, "option \"--utf8\" takes no argument"},
      {{},
       " --codes=mirc",
       std::nullopt,
       "option \"--codes\" takes pipe, pcboard or none, not \"mirc\""},
      {{}, " --codes", std::nullopt, "option \"--codes\" needs an argument"},
      {{},
       " --no-w",
       std::nullopt,
       "option \"--no-w\" is ambiguous: \"--no-wait\", \"--no-warnings\" or \"--no-wrap\""},
      {{}, " --bad\x1b[2J", std::nullopt, "unknown entry option \"--bad\\x1b[2J\""},
      {{}, " -q", std::nullopt, "option \"-q\" is for the whole run: give it on the command line"},
      {{}, " -un", std::nullopt, "option \"-n\" is for the whole run: give it on the command line"},
      {{},
       " --check",
       std::nullopt,
       "option \"--check\" is for the whole run: give it on the command line"},
      {{},
       " -C elsewhere",
       std::nullopt,
       "option \"-C\" is for the whole run: give it on the command line"},
      {{},
       " --view",
       std::nullopt,
       "option \"--view\" is for the whole run: give it on the command line"},
  };
  enum class Mode { alone, keepGoing, check };
  for (const Row& row : rows) {
    for (Mode mode : {Mode::alone, Mode::keepGoing, Mode::check}) {
      SCOPED_TRACE("[news.txt news.ans red" + row.options + "], mode " +
                   std::to_string(static_cast<int>(mode)));
      RunSettings settings = settingsOf(row.commandLine);
      settings.keepGoing = mode == Mode::keepGoing;
      settings.check = settings.quiet = settings.noWait = mode == Mode::check;
      settings.sauceDate = "20261224";
      testing::RunFixture fixture({}, settings);
      fixture.files.addFile("/work/tintwell.cfg", "news.txt news.ans red" + row.options + "\r\n");
      fixture.files.addFile("/work/news.txt", source);
      const int status = runProgram(fixture.run);
      const std::optional<std::string> output = fixture.files.content("/work/news.ans");
      if (row.made) {
        EXPECT_EQ(status, exitComplete);
        // The é is UTF-8: the entry is warned about unless its options say so.
        EXPECT_EQ(fixture.run.stderrText(), row.made->utf8 ? "" : looksLikeUtf8);
        if (mode == Mode::check) {
          EXPECT_EQ(output, std::nullopt);
        } else {
          ASSERT_TRUE(output.has_value());
          EXPECT_EQ(madeOf(*output), *row.made) << *output;
        }
      } else {
        EXPECT_EQ(status, toInt(ErrorCode::illegalFunctionCall));
        EXPECT_EQ(fixture.run.stderrText(), refusedLine(row.refusal));
        EXPECT_EQ(output, std::nullopt);
      }
    }
  }
}

// An entry's options are its own: the next line starts again from the command
// line's, and a refused line leaves the others converted with --keep-going.
TEST(EntryOptionsTest, ALinesOptionsHoldForItsEntryAlone) {
  RunSettings settings = settingsOf({"--sauce", "-k"});
  settings.sauceDate = "20261224";
  testing::RunFixture fixture({}, settings);
  fixture.files.addFile("/work/tintwell.cfg", testing::crlfLines({
                                                  "news.txt one.ans red -u --no-sauce",
                                                  "news.txt two.ans red --bogus",
                                                  "news.txt three.ans red",
                                              }));
  fixture.files.addFile("/work/news.txt", source);
  EXPECT_EQ(runProgram(fixture.run), toInt(ErrorCode::illegalFunctionCall));
  EXPECT_EQ(fixture.run.stderrText(),
            looksLikeUtf8 +
                "tintwell: tintwell.cfg, line 2: error 5: illegal function call (unknown entry "
                "option \"--bogus\")\n");
  EXPECT_EQ(madeOf(fixture.files.content("/work/one.ans").value_or("")),
            (Made{true, false, false, false}));
  EXPECT_FALSE(fixture.files.exists("/work/two.ans"));
  EXPECT_EQ(madeOf(fixture.files.content("/work/three.ans").value_or("")),
            (Made{false, false, true, false}));
}

}  // namespace
}  // namespace tintwell
