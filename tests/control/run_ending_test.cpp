// SPDX-License-Identifier: MIT
#include "control/run_ending.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintwell {
namespace {

TEST(RunEndingTest, EachWayARunEndsGivesItsOneLineAndItsStatus) {
  struct Case {
    RunEnding ending;
    std::string line;
    int status;
  };
  const std::vector<Case> cases = {
      {RunEnding{}, "", 0},
      {failedEnding(ErrorCode::pathNotFound, "news/out.ans"),
       "tintwell: news/out.ans: error 76: path not found\n", 76},
      {failedEnding(ErrorCode::deviceIoError, "news.ans"),
       "tintwell: news.ans: error 57: device I/O error\n", 57},
      {failedEnding(ErrorCode::pathFileAccessError, "old.ans"),
       "tintwell: old.ans: error 75: path/file access error\n", 75},
      {failedEnding(ErrorCode::illegalFunctionCall, "tintwell.cfg", 3),
       "tintwell: tintwell.cfg, line 3: error 5: illegal function call\n", 5},
      {failedEnding(ErrorCode::outOfMemory), "tintwell: error 7: out of memory\n", 7},
      {failedEnding(ErrorCode::illegalFunctionCall, "tintwell.cfg", 3,
                    "an entry needs a source, an output and a colour"),
       "tintwell: tintwell.cfg, line 3: error 5: illegal function call (an entry needs a source, "
       "an output and a colour)\n",
       5},
      {badColourEnding("tintwell.cfg", 4, "Red"),
       "tintwell: tintwell.cfg, line 4: bad colour \"Red\"\n", 1},
      {missingBulletinEnding("weather.txt"), "tintwell: weather.txt: bulletin not found or empty\n",
       1},
      {missingConfigurationEnding("other.cfg"),
       "tintwell: other.cfg: configuration not found or empty\n", 1},
      {interruptedEnding(15), "tintwell: ended by signal 15\n", 143},
      // Names come from the user's files: their control bytes never reach the terminal.
      {failedEnding(ErrorCode::badFileName, "news\x1b[2J.txt"),
       "tintwell: news\\x1b[2J.txt: error 64: bad file name\n", 64},
      {badColourEnding("tintwell.cfg", 4, "red\t\x7f"),
       "tintwell: tintwell.cfg, line 4: bad colour \"red\\x09\\x7f\"\n", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stderrLine(c.ending), c.line);
    EXPECT_EQ(exitStatusOf(c.ending), c.status) << c.line;
  }
}

}  // namespace
}  // namespace tintwell
