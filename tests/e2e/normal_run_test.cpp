#include <gtest/gtest.h>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

TEST(NormalRun, ShowsTheBannerConvertsEveryEntryAndEndsOnTheClosingScreen) {
  WorkFolder folder;
  folder.write("tintwell.cfg",
               crlfLines({"news.txt news.ans yellow blue", "notes.txt notes.ans red"}));
  folder.write("news.txt", "Hi\r\n\r\nlast");
  // A lone LF does not end a line.
  folder.write("notes.txt", "one\ntwo\r\n");
  TerminalSession session(folder.path());
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());
  const VirtualScreen& screen = session.screen();

  EXPECT_EQ(session.exitStatus(), 0);
  const std::string news = "\x1b[44;1;33m";
  EXPECT_EQ(folder.read("news.ans"),
            news + "\x1b[2J\r\n" + news + "Hi\r\n" + news + "\r\n" + news + "last\r\n");
  const std::string red = "\x1b[0;31m";
  EXPECT_EQ(folder.read("notes.ans"), red + "\x1b[2J\r\n" + red + "one\ntwo\r\n");

  expectColourBanner(screen);
  // The cleared screen is blue from corner to corner, and the progress line is gone.
  EXPECT_EQ(screen.cell(1, 1).background, terminalColour(1));
  EXPECT_EQ(screen.cell(25, 80).background, terminalColour(1));
  EXPECT_TRUE(showsAt(screen, 13, 1, std::string(80, ' ')));

  EXPECT_TRUE(showsAt(screen, 15, 25, thankYou));
  EXPECT_TRUE(colouredAs(screen, 15, 25, 53, terminalColour(14), terminalColour(1)));
  expectColourClosingBand(screen);
}

}  // namespace
}  // namespace tintwell::e2e
