// SPDX-License-Identifier: MIT
// The exit status and the messages of a run, with what came after its last step: a
// late terminating signal and a picture that could not be written.

#include "control/run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "control/run_ending.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

// Puts a warning, an ending and perhaps an entry's failure into a fresh run for each case, lets
// settle fold in the late signal and the picture's error, and only then compares the status and
// the stderr text. The expected values fix the precedence: a signal decides the status over a
// failure, and a failure over a lost picture, whose write error is printed only when nothing else
// went wrong.
TEST(RunTest, TheExitStatusAndTheMessagesTakeInWhatCameAfterTheRun) {
  struct Case {
    const char* what;
    RunEnding ending;
    bool entryFailure;
    int lateSignal;
    int pictureError;
    // For a signal this is 128 plus its number: 143 for 15, 130 for 2.
    int status;
    std::string lines;
  };
  const RunEnding diskFull = RunFailed{ErrorCode::diskFull, "news.ans"};
  const std::string diskFullLine = "tintwell: news.ans: error 61: disk full\n";
  const Case cases[] = {
      {"a good run", {}, false, 0, 0, exitComplete, "tintwell: warning: kept\n"},
      {"a good run whose picture was lost",
       {},
       false,
       0,
       ENOSPC,
       exitWriteError,
       "tintwell: warning: kept\ntintwell: write error: No space left on device\n"},
      {"a failed run whose picture was lost", diskFull, false, 0, ENOSPC, 61,
       "tintwell: warning: kept\n" + diskFullLine},
      {"an entry's failure first",
       {},
       true,
       0,
       ENOSPC,
       61,
       "tintwell: warning: kept\n" + diskFullLine},
      {"a signal after a good run",
       {},
       false,
       15,
       ENOSPC,
       143,
       "tintwell: warning: kept\ntintwell: ended by signal 15\n"},
      {"a signal after a failure", {}, true, 2, 0, 130, "tintwell: warning: kept\n" + diskFullLine},
      {"a signal that ended the run", RunInterrupted{15}, false, 15, 0, 143,
       "tintwell: warning: kept\ntintwell: ended by signal 15\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::RunFixture fixture;
    fixture.run.warnings.emplace_back("warning: kept");
    fixture.run.ending = c.ending;
    // The ending stays that of a good run here, so status 61 can come only from this list.
    if (c.entryFailure) fixture.run.entryFailures.push_back(diskFull);
    fixture.run.settle(c.lateSignal, c.pictureError);
    EXPECT_EQ(fixture.run.exitStatus(), c.status);
    EXPECT_EQ(fixture.run.stderrText(), c.lines);
  }
}

}  // namespace
}  // namespace tintwell
