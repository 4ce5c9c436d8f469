// SPDX-License-Identifier: MIT
// The program as a cron job runs it: no terminal, its messages on stderr and its
// exit status all that tells what happened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "quiet_run.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

// All cases meet the same five entries: 1 and 5 are good, 2 lacks its bulletin, 3 has a bad colour
// and 4 names a folder that is not there. Status 2 is a refused command line, status 1 a problem
// in an entry.
TEST(CronRun, RefusalsAndProblemsAreToldOnStderrOneLineEach) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string stderrText;
  };
  // The texts are compared whole, so a control byte has to come out escaped to keep its message on
  // one line: the line feed in the argument a, LF, b is expected as the four characters \x0a,
  // which gives a\x0ab.
  const Case cases[] = {
      {"an empty directory, as from an unset variable",
       {"-q", "-C", ""},
       2,
       "tintwell: cannot change to directory '': No such file or directory\n"},
      {"a line end in an argument",
       {"a\nb"},
       2,
       "tintwell: unexpected argument 'a\\x0ab'\nTry 'tintwell --help'.\n"},
      {"an escape in an option",
       {"--\x1b[2J"},
       2,
       "tintwell: unknown option '--\\x1b[2J'\nTry 'tintwell --help'.\n"},
      {"--check",
       {"--check"},
       1,
       "tintwell: tintwell.cfg, line 2: absent.txt: bulletin not found or empty\n"
       "tintwell: tintwell.cfg, line 3: bad background colour \"Blue\" (did you mean \"blue\"?)\n"
       "tintwell: tintwell.cfg, line 4: no/out.ans: error 76: path not found\n"},
      {"--keep-going",
       {"-q", "-k"},
       1,
       "tintwell: tintwell.cfg, line 2: absent.txt: bulletin not found or empty\n"
       "tintwell: tintwell.cfg, line 3: bad background colour \"Blue\" (did you mean \"blue\"?)\n"
       "tintwell: tintwell.cfg, line 4: no/out.ans: error 76: path not found\n"},
      {"a plain run stops at the first",
       {"-q"},
       1,
       "tintwell: tintwell.cfg, line 2: absent.txt: bulletin not found or empty\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps the news.ans of one run from being taken for the output of
    // the next.
    WorkFolder folder;
    // The byte-order mark must not become part of the first file name, or news.txt would not be
    // found and news.ans not written.
    folder.write("tintwell.cfg", crlfLines({"\xEF\xBB\xBFnews.txt news.ans red",
                                            "absent.txt two.ans red", "news.txt three.ans red Blue",
                                            "news.txt no/out.ans red", "news.txt five.ans red"}));
    folder.write("news.txt", "Board news\nMore news\n");
    const Ended ended = runIn(folder, c.arguments);
    EXPECT_EQ(ended.status, c.status);
    EXPECT_EQ(ended.stderrText, c.stderrText);
    EXPECT_EQ(ended.stdoutText, "");
    const std::string red = "\x1b[0;31m";
    const std::string news = red + "\x1b[2J\r\n" + red + "Board news\r\n" + red + "More news\r\n";
    // The size is tested first, so arguments[1] is not read from a shorter list. The case with -q,
    // -C and an empty path has three arguments, matches neither flag and expects no output.
    const bool converted = c.arguments.size() == 1 && c.arguments[0] == "-q";
    const bool keptGoing = c.arguments.size() == 2 && c.arguments[1] == "-k";
    // The plain run ends with status 1 at entry 2, yet the output of entry 1, written before that,
    // stays.
    EXPECT_EQ(folder.read("news.ans"), converted || keptGoing ? std::optional(news) : std::nullopt);
    EXPECT_EQ(folder.read("five.ans"), keptGoing ? std::optional(news) : std::nullopt);
    EXPECT_EQ(folder.read("three.ans"), std::nullopt);
  }
}

// As cron starts it: a bare environment, no terminal, the current directory "/".
// A good board says nothing once its outputs are as its bulletins make them, and
// its warnings come with the run that changed their output.
TEST(CronRun, IsSilentWhenNothingChanged) {
  // One folder serves all the steps, because each depends on what the earlier ones left in it.
  WorkFolder folder;
  folder.write("tintwell.cfg",
               crlfLines({"party.txt party.ans yellow blue", "news.txt news.ans red"}));
  folder.write("party.txt", "Party \xF0\x9F\x8E\x89 tonight\n");
  folder.write("news.txt", "Board news\n");
  // env -i empties the environment and its -C / leaves the folder, so the board is found only
  // through the program's own -C.
  const std::vector<std::string> bare = {"env", "-i", "-C", "/", "PATH=/usr/bin:/bin"};
  const std::vector<std::string> check = {"--check", "--no-warnings", "-u", "-C",
                                          folder.path().string()};
  const std::vector<std::string> run = {"-q", "-u", "-C", folder.path().string()};
  const std::string warning =
      "tintwell: party.txt: warning: 1 character has no code page 437 form (on line 1: "
      "U+1F389), written as ?\n";
  struct Step {
    const char* name;
    std::vector<std::string> arguments;
    std::string stderrText;
  };
  // The order matters: if the first check wrote party.ans, the run after it would find nothing new
  // and its expected warning would be missing.
  const Step steps[] = {
      {"the check", check, ""},
      {"the first run", run, warning},
      {"the check again", check, ""},
      {"a run that finds nothing new", run, ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const Ended ended = runIn(folder, step.arguments, bare);
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(ended.stderrText, step.stderrText);
    EXPECT_EQ(ended.stdoutText, "");
  }
  EXPECT_TRUE(folder.read("party.ans").has_value());
}

}  // namespace
}  // namespace tintwell::e2e
