// SPDX-License-Identifier: MIT
// A terminating signal at every read of a whole run: the run ends at once, with no
// screen after it, every file closed, every output either its new file or exactly
// what it was before the run, and no temporary file left.

#include <gtest/gtest.h>

#include <csignal>
#include <initializer_list>
#include <string>
#include <variant>

#include "control/program.h"
#include "control/run.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::crlfLines;

const std::string red = "\x1b[0;31m";

// Enough lines for three read blocks, so that signals fall between them too.
std::string longSource() {
  std::string text;
  for (int i = 0; text.size() < 3 * (std::size_t{1} << 20); ++i)
    text += "line " + std::to_string(i) + " of the long bulletin\r\n";
  return text;
}

struct Board : testing::RunFixture {
  Board() {
    files.addFile("/work/tintwell.cfg",
                  crlfLines({"news.txt news.ans red", "long.txt long.ans red",
                             "rules.txt rules.ans red", "news.txt same.ans red"}));
    files.addFile("/work/news.txt", crlfLines({"Board news", "More news"}));
    files.addFile("/work/long.txt", longSource());
    files.addFile("/work/rules.txt", crlfLines({"Be kind"}));
    files.addFile("/work/rules.ans", "the old rules\r\n");
    // Already what the run writes: its bytes are compared, and it is kept.
    files.addFile("/work/same.ans",
                  red + "\x1b[2J\r\n" + red + "Board news\r\n" + red + "More news\r\n");
  }
  std::string output(const std::string& name) const {
    return files.content("/work/" + name).value_or("(none)");
  }
};

TEST(InterruptedRunTest, ASignalAtAnyReadLeavesEveryOutputNewOrAsItWas) {
  Board whole;
  const auto sameBefore = whole.files.identityOf("/work/same.ans");
  ASSERT_EQ(runProgram(whole.run), exitComplete);
  EXPECT_EQ(whole.files.identityOf("/work/same.ans"), sameBefore);
  const int reads = whole.files.readCount();
  // The configuration's, two for each short source, more for the long one, and
  // those of the comparison of same.ans.
  ASSERT_GE(reads, 10);
  const std::string outputs[] = {"news.ans", "long.ans", "rules.ans", "same.ans"};

  for (int nth = 1; nth <= reads; ++nth) {
    SCOPED_TRACE("read " + std::to_string(nth));
    Board board;
    const auto sameIdentity = board.files.identityOf("/work/same.ans");
    board.files.interruptAtRead(nth, SIGTERM);
    EXPECT_EQ(runProgram(board.run), 128 + SIGTERM);
    EXPECT_TRUE(std::holds_alternative<RunInterrupted>(board.run.ending));
    EXPECT_EQ(board.files.openHandleCount(), 0);
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(board.text(row, 1, 80).find("Thank you"), std::string::npos);
    // Outputs before the one being written are new; the one being written and those
    // after it are as they were.
    bool reached = false;
    for (const std::string& name : outputs) {
      const std::string got = board.output(name);
      const std::string old = Board().output(name);
      if (!reached && got == whole.output(name) && got != old) continue;
      reached = true;
      EXPECT_EQ(got, old) << name;
    }
    EXPECT_EQ(board.files.identityOf("/work/same.ans"), sameIdentity);
    for (const std::string& path : board.files.filePaths())
      EXPECT_EQ(path.find("/.tintwell-"), std::string::npos) << path;
  }
}

}  // namespace
}  // namespace tintwell
