// SPDX-License-Identifier: MIT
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
  // In a file whose first line ends in CR LF, a lone LF does not end a line.
  folder.write("notes.txt", "one\r\ntwo\nthree\r\n");
  TerminalSession session(folder.path());
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());
  const VirtualScreen& screen = session.screen();

  EXPECT_EQ(session.exitStatus(), 0);
  const std::string news = "\x1b[44;1;33m";
  EXPECT_EQ(folder.read("news.ans"),
            news + "\x1b[2J\r\n" + news + "Hi\r\n" + news + "\r\n" + news + "last\r\n");
  const std::string red = "\x1b[0;31m";
  EXPECT_EQ(folder.read("notes.ans"),
            red + "\x1b[2J\r\n" + red + "one\r\n" + red + "two\nthree\r\n");

  expectColourBanner(screen);
  // The cleared screen is blue from corner to corner, and the progress line is gone.
  EXPECT_EQ(screen.cell(1, 1).background, terminalColour(1));
  EXPECT_EQ(screen.cell(25, 80).background, terminalColour(1));
  EXPECT_TRUE(showsAt(screen, 13, 1, std::string(80, ' ')));

  EXPECT_TRUE(showsAt(screen, 15, 25, thankYou));
  EXPECT_TRUE(colouredAs(screen, 15, 25, 53, terminalColour(14), terminalColour(1)));
  expectColourClosingBand(screen);
}

// A 0x1A ends a file for reading wherever it stands, with whatever follows it: the
// record that art tools append to a bulletin, padding after the configuration's
// last entry. Both files are longer than one read block.
TEST(NormalRun, BytesBehindAnEndOfFileByteAreLeftAlone) {
  WorkFolder folder;
  const std::string configuration =
      crlfLines({"art.txt art.ans green", "notes.txt notes.ans red"}) + "\x1a" +
      std::string(600, '\x1a');
  folder.write("tintwell.cfg", configuration);
  const std::string text(1500, 't');
  std::string record = "SAUCE00";
  record.resize(128, ' ');
  folder.write("art.txt", text + "\r\n\x1a" + record);
  folder.write("notes.txt", "a\r\n\x1a" + std::string(600, 'b'));
  TerminalSession session(folder.path());
  std::string pressed;
  session.runToEnd(keepPressing(pressed, 0.15, terminalTakenOver()));
  ASSERT_FALSE(session.timedOut());

  EXPECT_EQ(session.exitStatus(), 0);
  const std::string green = "\x1b[0;32m";
  EXPECT_EQ(folder.read("art.ans"), green + "\x1b[2J\r\n" + green + text + "\r\n");
  const std::string red = "\x1b[0;31m";
  EXPECT_EQ(folder.read("notes.ans"), red + "\x1b[2J\r\n" + red + "a\r\n");
  EXPECT_EQ(folder.read("tintwell.cfg"), configuration);
  EXPECT_TRUE(showsAt(session.screen(), 15, 25, thankYou));
}

}  // namespace
}  // namespace tintwell::e2e
