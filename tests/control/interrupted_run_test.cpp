// SPDX-License-Identifier: MIT
// A terminating signal at every read of a whole run: the run ends at once, with no
// screen after it, every file closed, and every output as far as it got.

#include <gtest/gtest.h>

#include <csignal>
#include <initializer_list>
#include <string>

#include "control/program.h"
#include "control/run.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

const std::string red = "\x1b[0;31m";

std::string crlfLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Enough lines for three read blocks, so that signals fall between them too.
std::string longSource() {
  std::string text;
  for (int i = 0; text.size() < 3 * (std::size_t{1} << 20); ++i)
    text += "line " + std::to_string(i) + " of the long bulletin\r\n";
  return text;
}

struct Board : testing::RunFixture {
  Board() {
    files.addFile("/work/tintwell.cfg", crlfLines({"news.txt news.ans red", "long.txt long.ans red",
                                                   "rules.txt rules.ans red"}));
    files.addFile("/work/news.txt", crlfLines({"Board news", "More news"}));
    files.addFile("/work/long.txt", longSource());
    files.addFile("/work/rules.txt", crlfLines({"Be kind"}));
    files.addFile("/work/rules.ans", "the old rules\r\n");
  }
  std::string output(const std::string& name) const {
    return files.content("/work/" + name).value_or("(none)");
  }
};

TEST(InterruptedRunTest, ASignalAtAnyReadLeavesEveryOutputWholeOrCutAtALineEnd) {
  Board whole;
  ASSERT_EQ(runProgram(whole.run), exitComplete);
  const int reads = whole.files.readCount();
  ASSERT_GE(reads, 8);  // the configuration's, two for each short source, more for the long one
  const std::string outputs[] = {"news.ans", "long.ans", "rules.ans"};

  for (int nth = 1; nth <= reads; ++nth) {
    Board board;
    board.files.interruptAtRead(nth, SIGTERM);
    EXPECT_EQ(runProgram(board.run), 128 + SIGTERM) << "read " << nth;
    EXPECT_EQ(board.run.ending.kind, RunEnding::Kind::interrupted);
    EXPECT_EQ(board.files.openHandleCount(), 0) << "read " << nth;
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(board.text(row, 1, 80).find("Thank you"), std::string::npos) << "read " << nth;
    // Outputs before the one being written are complete; the one being written holds
    // its header and whole lines; those after it are as they were.
    bool reached = false;
    for (const std::string& name : outputs) {
      const std::string got = board.output(name);
      const std::string full = whole.output(name);
      const std::string old = name == "rules.ans" ? "the old rules\r\n" : "(none)";
      if (!reached && got == full) continue;
      if (reached) {
        EXPECT_EQ(got, old) << "read " << nth << ": " << name;
        continue;
      }
      reached = true;
      const bool cut = full.compare(0, got.size(), got) == 0 && got.size() >= red.size() + 6 &&
                       got.ends_with("\r\n");
      EXPECT_TRUE(got == old || cut)
          << "read " << nth << ": " << name << " holds " << got.size() << " bytes";
    }
  }
}

}  // namespace
}  // namespace tintwell
