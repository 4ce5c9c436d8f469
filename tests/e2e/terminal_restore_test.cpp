// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <csignal>

#include <string>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

TEST(TerminalRestore, GivesTheTerminalBackBelowThePicture) {
  WorkFolder folder;
  writeOneEntry(folder);
  TerminalSession session(folder.path(), withoutWaits());
  ASSERT_TRUE(runToItsEnd(session));
  ASSERT_EQ(session.exitStatus(), 0);

  expectModesRestored(session);
  const VirtualScreen& screen = session.screen();
  EXPECT_TRUE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorRow(), 26);
  EXPECT_EQ(screen.cursorColumn(), 1);
  // Nothing outside the picture was painted.
  for (int row = 26; row <= screen.rows(); ++row)
    EXPECT_TRUE(colouredAs(screen, row, 1, screen.columns(), defaultColour, defaultColour));

  // The shell's next output: in the terminal's own colours, below the picture,
  // wrapping at the edge again.
  const std::string prompt = "$ " + std::string(90, 'p');
  session.writeAfterRun(prompt);
  EXPECT_TRUE(showsAt(screen, 26, 1, prompt.substr(0, 80)));
  EXPECT_TRUE(showsAt(screen, 27, 1, prompt.substr(80)));
  EXPECT_TRUE(colouredAs(screen, 26, 1, 80, defaultColour, defaultColour));
  expectColourClosingBand(screen);
}

// Ctrl+C during the closing screen ends the run at once, with the terminal
// restored and the files written.
TEST(TerminalRestore, InterruptDuringTheClosingScreen) {
  WorkFolder folder;
  writeOneEntry(folder);
  TerminalSession session(folder.path());
  bool interrupted = false;
  session.runToEnd([&interrupted](TerminalSession& running) {
    if (interrupted || !thankYouShownOn(15)(running.screen())) return;
    running.press("\x03");
    interrupted = true;
  });
  ASSERT_FALSE(session.timedOut());
  ASSERT_TRUE(interrupted);

  // It dies by the signal, as a shell's loop needs to see to stop.
  EXPECT_EQ(session.terminatingSignal(), SIGINT) << "exit status " << session.exitStatus();
  expectModesRestored(session);
  EXPECT_TRUE(session.screen().cursorVisible());
  // Below the picture, the line that tells why the run ended.
  EXPECT_TRUE(showsAt(session.screen(), 26, 1, "tintwell: ended by signal 2"));
  EXPECT_EQ(session.screen().cursorRow(), 27);
  EXPECT_EQ(session.screen().cursorColumn(), 1);
  const std::string red = "\x1b[0;31m";
  EXPECT_EQ(folder.read("news.ans"), red + "\x1b[2J\r\n" + red + "Hi\r\n");
}

}  // namespace
}  // namespace tintwell::e2e
