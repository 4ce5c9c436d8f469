// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

// Keys typed during the closing screen end its two one-second waits; the slide
// itself is not cut. The program only watches the keys: they stay in the
// terminal's input for the shell.
TEST(KeyPress, CutsTheWaitsShortAndStaysInTheTerminalsInput) {
  WorkFolder quietFolder;
  writeOneEntry(quietFolder);
  TerminalSession quiet(quietFolder.path());
  quiet.runToEnd();
  ASSERT_FALSE(quiet.timedOut());

  WorkFolder keyedFolder;
  writeOneEntry(keyedFolder);
  TerminalSession keyed(keyedFolder.path());
  std::string pressed;
  keyed.runToEnd(keepPressing(pressed, 0.15, thankYouShownOn(15)));
  ASSERT_FALSE(keyed.timedOut());

  // Two waits of a second and eighteen pauses of a tenth.
  EXPECT_GT(quiet.runSeconds(), 3.5);
  EXPECT_LT(keyed.runSeconds(), quiet.runSeconds() - 1.2)
      << "with keys " << keyed.runSeconds() << " s, without " << quiet.runSeconds() << " s";
  EXPECT_EQ(quiet.takePendingInput(), "");
  ASSERT_FALSE(pressed.empty());
  EXPECT_EQ(keyed.takePendingInput(), pressed);

  EXPECT_EQ(keyed.exitStatus(), 0);
  expectColourClosingBand(keyed.screen());
}

}  // namespace
}  // namespace tintwell::e2e
