// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

// A terminal that cannot place its cursor is treated as no terminal: not one
// escape sequence, and the final picture as 25 plain lines at the end.
TEST(DumbTerminal, GetsTheFinalPictureAsPlainLinesAndNoEscapeSequence) {
  WorkFolder folder;
  writeOneEntry(folder);
  SessionOptions options;
  options.term = "dumb";
  TerminalSession session(folder.path(), withoutWaits(options));
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());

  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_EQ(session.output().find('\x1b'), std::string::npos) << session.output().substr(0, 200);
  const VirtualScreen& screen = session.screen();
  EXPECT_TRUE(showsAt(screen, 15, 25, thankYou));
  EXPECT_TRUE(showsAt(screen, 21, 13, creditPhrase));
  EXPECT_EQ(screen.cursorRow(), 26);
  EXPECT_EQ(screen.cursorColumn(), 1);
  expectModesRestored(session);
  const std::string red = "\x1b[0;31m";
  EXPECT_EQ(folder.read("news.ans"), red + "\x1b[2J\r\n" + red + "Hi\r\n");
}

}  // namespace
}  // namespace tintwell::e2e
