// SPDX-License-Identifier: MIT
// A board run from cron mails its operator whatever the run writes on stderr: a run
// that finds nothing new has nothing to say, and its warnings come only with the
// outputs they are about.

#include <gtest/gtest.h>

#include <string>

#include "control/program.h"
#include "control/run.h"
#include "core/run_settings.h"
#include "support/memory_file_system.h"
#include "support/run_fixture.h"
#include "support/test_platform.h"

namespace tintwell {
namespace {

using testing::crlfLines;

const std::string partyWarning =
    "tintwell: party.txt: warning: 1 character has no code page 437 form (on line 1: "
    "U+1F389), written as ?\n";

// One board whose files stay from run to run: a bulletin with a character that has
// no form, and one without.
struct Board {
  Board() {
    files.addFile("/work/tintwell.cfg",
                  crlfLines({"party.txt party.ans yellow blue", "news.txt news.ans red"}));
    files.addFile("/work/party.txt", crlfLines({"Party \xF0\x9F\x8E\x89 tonight"}));
    files.addFile("/work/news.txt", crlfLines({"Board news"}));
  }
  // A quiet --utf8 run with these settings besides: its stderr.
  std::string run(RunSettings settings = {}) {
    settings.quiet = settings.noWait = true;
    settings.entry.utf8 = true;
    testing::TestPlatform devices(files);
    Run run(devices.platform, settings);
    runProgram(run);
    return run.stderrText();
  }

  testing::MemoryFileSystem files;
};

RunSettings noWarnings() {
  RunSettings settings;
  settings.noWarnings = true;
  return settings;
}

RunSettings check(bool quietly = false) {
  RunSettings settings;
  settings.check = true;
  settings.noWarnings = quietly;
  return settings;
}

TEST(CronSilenceTest, WarnsOnlyAboutTheOutputsARunWrote) {
  Board board;
  EXPECT_EQ(board.run(), partyWarning) << "the first run writes party.ans";
  EXPECT_EQ(board.run(), "") << "nothing changed, nothing to say";
  EXPECT_EQ(board.run(check()), partyWarning) << "--check tells what it finds";
  EXPECT_EQ(board.run(check(true)), "");

  board.files.addFile("/work/party.txt", crlfLines({"Party \xF0\x9F\x8E\x89 at eight"}));
  EXPECT_EQ(board.run(), partyWarning) << "party.ans changed";
  board.files.addFile("/work/party.txt", crlfLines({"Party \xF0\x9F\x8E\x89 at nine"}));
  EXPECT_EQ(board.run(noWarnings()), "");
  EXPECT_NE(board.files.content("/work/party.ans").value_or("").find("at nine"), std::string::npos);
}

// --no-warnings drops the warnings, never a failure.
TEST(CronSilenceTest, NoWarningsStillTellsAFailure) {
  Board board;
  board.files.addFile("/work/tintwell.cfg",
                      crlfLines({"party.txt party.ans yellow blue", "absent.txt news.ans red"}));
  EXPECT_EQ(board.run(noWarnings()),
            "tintwell: tintwell.cfg, line 2: absent.txt: bulletin not found or empty\n");
}

}  // namespace
}  // namespace tintwell
