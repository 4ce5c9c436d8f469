// SPDX-License-Identifier: MIT
#include "platform/board_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/board_terminal.h"
#include "platform/program_output.h"

namespace tintwell {
namespace {

const std::string reset = "<sgr0>";  // the terminal's own reset, whatever it is

// A file's picture as BoardView writes it, into a file.
std::string viewed(std::string_view file, bool useColour) {
  std::FILE* written = std::tmpfile();
  {
    ProgramOutput output(dup(fileno(written)));
    BoardView view(output, useColour, reset);
    EXPECT_EQ(view.add(boardPicture(file)).kind, WriteResult::Kind::written);
    EXPECT_EQ(view.end().kind, WriteResult::Kind::written);
  }
  std::string text;
  std::rewind(written);
  for (int c; (c = std::fgetc(written)) != EOF;) text += static_cast<char>(c);
  std::fclose(written);
  return text;
}

// Our own output of "Café ─┐" and an empty line, red on black, with its record.
const std::string ownOutput =
    "\x1b[0;31m\x1b[2J\r\n"
    "\x1b[0;31mCaf\x82 \xc4\xbf\r\n"
    "\x1b[0;31m\r\n"
    "\x1b[0;31mend\r\n"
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
  EXPECT_EQ(viewed(ownOutput, true),
            "\n\x1b[31;40mCafé ─┐" + reset + "\n\n\x1b[31;40mend" + reset + "\n");
  // The colours change where the cells change, by what changes alone, and blanks on
  // black are left out; blanks in a background colour are kept, to the end of the
  // row.
  EXPECT_EQ(viewed("a\x1b[1;32mb\x1b[0m  \r\n\r\nc\x1b[44m\x1b[K", true),
            "\x1b[37;40ma\x1b[92mb" + reset + "\n\n\x1b[37;40mc\x1b[44m" + std::string(79, ' ') +
                reset + "\n");
  // Each line starts from the terminal's own colours, with the whole code.
  EXPECT_EQ(viewed("\x1b[1;33;44mx\r\n y\r\n", true),
            "\x1b[93;44mx" + reset + "\n\x1b[93;44m y" + reset + "\n");
}

// A picture longer than a block goes out whole, a block at a time.
TEST(BoardViewTest, AFileLongerThanABlock) {
  std::string file;
  std::string expected;
  for (int line = 0; line < 5000; ++line) {
    file += "\x1b[1;3" + std::to_string(line % 8) + "mline " + std::to_string(line) + "\r\n";
    expected += "line " + std::to_string(line) + "\n";
  }
  EXPECT_EQ(viewed(file, false), expected);
  EXPECT_GT(viewed(file, true).size(), std::size_t{1} << 16);
}

// A view given up after a signal ends in the terminal's own colours on a line of
// its own, once something was shown; before that it writes nothing.
TEST(BoardViewTest, AViewGivenUpGivesTheTerminalItsColoursBack) {
  struct Case {
    bool shownFirst;
    bool useColour;
    std::string ending;
  };
  const Case cases[] = {
      {true, true, reset + "\n"},
      {true, false, "\n"},
      {false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    std::FILE* written = std::tmpfile();
    std::string shown;
    {
      ProgramOutput output(dup(fileno(written)));
      BoardView view(output, c.useColour, reset);
      if (c.shownFirst) {
        EXPECT_EQ(view.add(boardPicture("x\r\n")).kind, WriteResult::Kind::written);
        EXPECT_EQ(view.end().kind, WriteResult::Kind::written);
        shown = c.useColour ? "\x1b[37;40mx" + reset + "\n" : "x\n";
      }
      view.abandon();
    }
    std::string text;
    std::rewind(written);
    for (int ch; (ch = std::fgetc(written)) != EOF;) text += static_cast<char>(ch);
    std::fclose(written);
    EXPECT_EQ(text, shown + c.ending);
  }
}

}  // namespace
}  // namespace tintwell
