#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

// An output path holding DEL and the byte 0x9B followed by "2J", which on a
// terminal that takes 8-bit controls is the sequence that clears the screen
// (a byte below 0x20 is no part of a valid file name). The progress line shows
// the path; its end stays on screen after the line is erased (28 columns from
// column 25), so the glyphs can be read back.
TEST(ControlBytes, ShowAsGlyphsAndNeverDriveTheTerminal) {
  const std::string folders = "aaaaaaaa/bbbbbbbb/";
  const std::string outputPath = folders +
                                 "n\x7f\x9b"
                                 "2J.ans";
  WorkFolder folder;
  std::filesystem::create_directories(folder.path() / folders);
  folder.write("tintwell.cfg", crlfLines({"news.txt " + outputPath + " red"}));
  folder.write("news.txt", "Hi\r\n");
  TerminalSession session(folder.path());
  std::string pressed;
  session.runToEnd(keepPressing(pressed, 0.15, terminalTakenOver()));
  ASSERT_FALSE(session.timedOut());
  const VirtualScreen& screen = session.screen();

  EXPECT_EQ(session.exitStatus(), 0);
  // "Creating " fills columns 25 to 33 and the path starts in column 34.
  EXPECT_TRUE(showsAt(screen, 13, 25,
                      std::string(28, ' ') + "\u2302\u00a2"
                                             "2J.ans..."));
  EXPECT_TRUE(showsAt(screen, 13, 64, std::string(17, ' ')));
  expectColourBanner(screen);
  EXPECT_TRUE(showsAt(screen, 15, 25, thankYou));
  const std::string red = "\x1b[0;31m";
  EXPECT_EQ(folder.read(outputPath), red + "\x1b[2J\r\n" + red + "Hi\r\n");
}

}  // namespace
}  // namespace tintwell::e2e
