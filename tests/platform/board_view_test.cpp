// SPDX-License-Identifier: MIT
#include "platform/board_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "console/board_terminal.h"

namespace tintwell {
namespace {

std::string viewed(std::string_view file, bool useColour) {
  return boardRowsText(boardPicture(file), useColour);
}

// Our own output of "Café ─┐" and an empty line, red on blue, with its record.
const std::string ownOutput =
    "\x1b[0;31;44m\x1b[2J\r\n"
    "\x1b[0;31;44mCaf\x82 \xc4\xbf\r\n"
    "\x1b[0;31;44m\r\n"
    "\x1b[0;31;44mend\r\n"
    "\x1aSAUCE00news.txt";

TEST(BoardViewTest, PlainTextOfABoardFile) {
  EXPECT_EQ(viewed(ownOutput, false), "\nCafé ─┐\n\nend\n");
  EXPECT_EQ(viewed("plain \x01\x7f\xff\xdb  \r\n", false), "plain ☺⌂\u00a0█\n");
  // A line of 80 shows the board's blank line after it.
  EXPECT_EQ(viewed(std::string(80, 'x') + "\r\ny", false), std::string(80, 'x') + "\n\ny\n");
  // A picture drawn by cursor moves.
  EXPECT_EQ(viewed("\x1b[2J\x1b[2;3H\x1b[1;33m*\x1b[1;1H\xc9\xcd\xbb", false), "╔═╗\n  *\n");
}

TEST(BoardViewTest, ColoursOfABoardFile) {
  const std::string redOnBlue = "\x1b[31;44m";
  const std::string reset = "\x1b[0m";
  const std::string blueLine = redOnBlue + std::string(80, ' ');
  EXPECT_EQ(viewed(ownOutput, true),
            blueLine + reset + "\n" + redOnBlue + "Café ─┐" + std::string(73, ' ') + reset + "\n" +
                blueLine + reset + "\n" + redOnBlue + "end" + std::string(77, ' ') + reset + "\n");
  // The colours change where the cells change, and blanks on black are left out.
  EXPECT_EQ(viewed("a\x1b[1;32mb\x1b[0m  \r\n\r\nc", true),
            "\x1b[37;40ma\x1b[92;40mb" + reset + "\n\n\x1b[37;40mc" + reset + "\n");
}

TEST(BoardViewTest, ReadsAFileInBlocks) {
  char name[] = "/tmp/board_view_XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  const std::string content(200000, 'z');
  std::ofstream(name, std::ios::binary) << content;
  FileBlocks blocks(name);
  std::string read;
  while (auto block = blocks.next()) read += *block;
  EXPECT_EQ(read, content);
  EXPECT_EQ(blocks.failure(), "");
  std::remove(name);

  FileBlocks missing("/nonexistent/board.ans");
  EXPECT_FALSE(missing.next());
  EXPECT_EQ(missing.failure(), "No such file or directory");
  FileBlocks folder("/");
  EXPECT_FALSE(folder.next());
  EXPECT_EQ(folder.failure(), "Is a directory");
}

}  // namespace
}  // namespace tintwell
