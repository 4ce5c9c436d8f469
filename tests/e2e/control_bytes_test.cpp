// SPDX-License-Identifier: MIT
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
  writeEntries(folder, {"news.txt " + outputPath + " red"});
  TerminalSession session(folder.path(), withoutWaits());
  ASSERT_TRUE(runToItsEnd(session));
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

// ESC "[2J" itself in an output path: the name is refused (64) when the output is
// opened, but the progress line has reached the terminal by then. It shows the ESC
// glyph, and the only erase the terminal ever got is the program's own at the start.
TEST(ControlBytes, AnEscapeInAPathReachesTheTerminalOnlyAsItsGlyph) {
  WorkFolder folder;
  writeEntries(folder, {"news.txt a\x1b[2J.ans red"});
  TerminalSession session(folder.path(), withoutWaits());
  ASSERT_TRUE(runToItsEnd(session));

  EXPECT_EQ(session.exitStatus(), 64);
  const std::string& output = session.output();
  EXPECT_NE(output.find("Creating a\u2190[2J.ans..."), std::string::npos);
  const std::string erase = "\x1b[2J";
  const std::size_t first = output.find(erase);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(output.find(erase, first + 1), std::string::npos);
  EXPECT_LT(first, output.find("Creating"));
}

}  // namespace
}  // namespace tintwell::e2e
