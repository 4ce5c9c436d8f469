// SPDX-License-Identifier: MIT
#include "screens/progress_line.h"

#include <gtest/gtest.h>

#include <string>

#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::RunFixture;

TEST(ProgressLineTest, IsOnTheTerminalAtOnce) {
  RunFixture f;
  showProgress(f.run.console, "out.ans");
  // Reads what the display was last handed, not the console's own cells, so text still held back
  // in the console would fail here.
  std::string shown;
  for (int column = 25; column <= 44; ++column)
    shown += static_cast<char>(f.devices.display.shown[cellIndex(13, column)].character);
  EXPECT_EQ(shown, "Creating out.ans... ");
}

TEST(ProgressLineTest, ErasesOnly28Columns) {
  RunFixture f;
  showProgress(f.run.console, "bbs/news/today-01.ans");
  // The text is 9 + 21 + 3 = 33 characters. Erasing 28 of them, columns 25 to 52, leaves the last
  // five, "ns...".
  eraseProgress(f.run.console);
  // "Creating bbs/news/today-01.ans..." stood in columns 25 to 57.
  EXPECT_EQ(f.text(13, 24, 58), " " + std::string(28, ' ') + "ns... ");
  EXPECT_EQ(f.run.console.cursorRow(), 14);
  EXPECT_EQ(f.run.console.cursorColumn(), 1);
}

}  // namespace
}  // namespace tintwell
