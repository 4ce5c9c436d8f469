// SPDX-License-Identifier: MIT
#include "console/board_terminal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintwell {
namespace {

constexpr int columns = BoardTerminal::columns;

// The picture's characters, a string per row without its trailing spaces.
std::vector<std::string> textOf(const std::vector<Cell>& picture) {
  EXPECT_EQ(picture.size() % columns, 0u);
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < picture.size(); at += columns) {
    std::string row;
    for (int column = 0; column < columns; ++column)
      row += static_cast<char>(picture[at + column].character);
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

std::uint8_t attributeAt(const std::vector<Cell>& picture, int row, int column) {
  return picture.at(static_cast<std::size_t>(row * columns + column)).attribute;
}

using Rows = std::vector<std::string>;

TEST(BoardTerminalTest, ShowsTheTextAsABoardDoes) {
  const std::string eighty(80, '8');
  struct Case {
    const char* rule;
    std::string file;
    Rows rows;
  };
  const Case cases[] = {
      {"an empty file is an empty picture", "", {}},
      {"lines end at CR LF; the last line end adds no row", "one\r\ntwo\r\n", {"one", "two"}},
      {"LF alone moves down without going back", "ab\ncd", {"ab", "  cd"}},
      {"CR alone goes back", "abc\rX", {"Xbc"}},
      {"80 characters and CR LF show a blank line after them",
       eighty + "\r\nnext\r\n",
       {eighty, "", "next"}},
      {"a long line wraps at column 80", std::string(85, 'w'), {std::string(80, 'w'), "wwwww"}},
      {"TAB to the next multiple of 8, BS one back", "a\tb\bc", {"a       c"}},
      {"control bytes other than those acted on are glyphs",
       "\x01\x0c\x7f\xda\xc4",
       {"\x01\x0c\x7f\xda\xc4"}},
      {"BEL and NUL show nothing", std::string("a\a\0b", 4), {"ab"}},
      {"a row blanked in a background colour is a row of the picture, the last one too",
       "top\r\n\x1b[44m\x1b[K\x1b[0m",
       {"top", ""}},
      {"a row blanked in black is not", "top\r\n\x1b[K", {"top"}},
      {"0x1A ends the data: a metadata record is not shown",
       "shown\r\n\x1aSAUCE00 title",
       {"shown"}},
      {"the clear homes the cursor", "\x1b[0;31m\x1b[2J\r\nHi\r\n", {"", "Hi"}},
      {"a clear after text starts a new screen below it",
       "first\x1b[2Jsecond",
       {"first", "second"}},
      {"cursor moves",
       "\x1b[3;5HX\x1b[1;1HY\x1b[2CZ\x1b[BW\x1b[3DV\x1b[AU",
       {"Y  U", "  V W", "    X"}},
      {"HVP and defaults of 1", "\x1b[2;3fA\x1b[HB\x1b[;2HC\x1b[0CD", {"BC D", "  A"}},
      {"moves stop at the edges",
       "\x1b[99A\x1b[99DA\x1b[99CB\x1b[99;99HC",
       {"A" + std::string(78, ' ') + "B",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        std::string(79, ' ') + "C"}},
      {"save and restore the cursor",
       "ab\x1b[s\x1b[5;1Hdown\x1b[ucd",
       {"abcd", "", "", "", "down"}},
      {"erase in line", "abcdef\x1b[3D\x1b[K|\rxyz\x1b[1Kq\r\n12345\x1b[2K!", {"   q", "     !"}},
      {"erase in display below and above",
       "aaaa\r\nbbbb\r\ncccc\x1b[2;3H\x1b[J\r\ndddd",
       {"aaaa", "bb", "dddd"}},
      {"erase above", "aaaa\r\nbbbb\r\ncc\x1b[1J!", {"", "", "  !"}},
      {"other sequences are read and ignored", "\x1b[?7h\x1b[1 q\x1b(B\x1b[5nok", {"ok"}},
      {"an escape sequence broken off by a control byte", "\x1b[3\r\nx", {"", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(textOf(boardPicture(c.file)), c.rows);
  }
}

TEST(BoardTerminalTest, RowsScrollingOffTheScreenStayAbove) {
  std::string file;
  Rows expected;
  for (int i = 1; i <= 60; ++i) {
    file += "line " + std::to_string(i) + "\r\n";
    expected.push_back("line " + std::to_string(i));
  }
  EXPECT_EQ(textOf(boardPicture(file)), expected);
  // Cursor moves stay within the screen, the bottom 25 rows.
  file += "\x1b[1;1Htop";
  expected[36] = "tope 37";
  EXPECT_EQ(textOf(boardPicture(file)), expected);
}

TEST(BoardTerminalTest, ColoursTakeEffect) {
  // Our own output: red on blue from the header's clear onwards, the whole screen.
  const std::vector<Cell> ours = boardPicture("\x1b[0;31;44m\x1b[2J\r\n\x1b[0;31;44mHi\r\n");
  Rows blueScreen(BoardTerminal::rows);
  blueScreen[1] = "Hi";
  ASSERT_EQ(textOf(ours), blueScreen);
  EXPECT_EQ(attributeAt(ours, 0, 0), 0x14);    // the cleared screen
  EXPECT_EQ(attributeAt(ours, 1, 0), 0x14);    // H
  EXPECT_EQ(attributeAt(ours, 1, 79), 0x14);   // the rest of the line
  EXPECT_EQ(attributeAt(ours, 24, 79), 0x14);  // the foot of the screen
  // A clear in a background colour is a screen of it, even with nothing on it.
  EXPECT_EQ(textOf(boardPicture("\x1b[44m\x1b[2J")).size(), 25u);
  EXPECT_EQ(textOf(boardPicture("\x1b[40m\x1b[2J")).size(), 0u);

  struct Case {
    const char* rule;
    std::string sequence;
    std::uint8_t attribute;
  };
  const Case cases[] = {
      {"the default", "", 0x07},
      {"bold is bright", "\x1b[1;32m", 0x0A},
      {"yellow on cyan", "\x1b[33;46m", 0x36},
      {"an empty SGR resets", "\x1b[1;31m\x1b[m", 0x07},
      {"blink", "\x1b[5;34m", 0x81},
      {"blink off", "\x1b[5m\x1b[25m", 0x07},
      {"reverse", "\x1b[31;47;7m", 0x47},
      {"reverse off", "\x1b[7m\x1b[27m", 0x07},
      {"normal intensity", "\x1b[1;35m\x1b[22m", 0x05},
      {"default foreground and background", "\x1b[1;36;41m\x1b[39;49m", 0x0F},
      {"other codes change nothing", "\x1b[33m\x1b[4;38;53m", 0x06},
      {"parameters past the 16th are dropped, never merged",
       "\x1b[0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;3;1m", 0x07},
      {"the 16th still counts", "\x1b[0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;31;1m", 0x04},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(attributeAt(boardPicture(c.sequence + "x"), 0, 0), c.attribute);
  }
  // Erasing paints in the colours in force.
  const std::vector<Cell> erased = boardPicture("ab\x1b[44m\x1b[K");
  EXPECT_EQ(attributeAt(erased, 0, 1), 0x07);
  EXPECT_EQ(attributeAt(erased, 0, 2), 0x17);
  EXPECT_EQ(attributeAt(erased, 0, 79), 0x17);
}

// A file read in pieces, cut anywhere, shows what it shows read whole.
TEST(BoardTerminalTest, PiecesCutAnywhereShowTheSame) {
  std::string file = "\x1b[0;1;33;44m\x1b[2J\r\n";
  for (int i = 0; i < 40; ++i) file += "\x1b[0;36mline\t" + std::to_string(i) + "\x1b[K\r\n";
  file += "\x1b[12;40H\x1b[5mX\x1a tail";
  const std::vector<Cell> whole = boardPicture(file);
  for (std::size_t cut = 0; cut <= file.size(); cut += 7) {
    SCOPED_TRACE(cut);
    std::vector<Cell> picture;
    BoardTerminal terminal([&picture](std::span<const Cell> rows) {
      picture.insert(picture.end(), rows.begin(), rows.end());
    });
    EXPECT_TRUE(terminal.feed(std::string_view(file).substr(0, cut)) || cut > file.find('\x1a'));
    terminal.feed(std::string_view(file).substr(cut));
    terminal.finish();
    EXPECT_TRUE(picture == whole);
  }
}

// The picture of bytes fed one at a time, where every byte takes the terminal's
// byte rules alone.
std::vector<Cell> pictureByteByByte(std::string_view file) {
  std::vector<Cell> picture;
  BoardTerminal terminal([&picture](std::span<const Cell> rows) {
    picture.insert(picture.end(), rows.begin(), rows.end());
  });
  for (std::size_t at = 0; at < file.size() && terminal.feed(file.substr(at, 1)); ++at) {
  }
  terminal.finish();
  return picture;
}

// Glyphs eight at a time and sequences read whole show what the bytes show one at a
// time: runs across a row's end, glyphs below 0x20, and every kind of sequence that
// is not digits and semicolons alone.
TEST(BoardTerminalTest, RunsAndWholeSequencesShowWhatTheBytesShowOneAtATime) {
  const std::string files[] = {
      std::string(75, 'a') +
          "\x01\x02\x03"
          "bcdefghijklmnop\xdb\xb1\x7f" +
          std::string(170, 'z'),
      "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;31;44mcolours past the 16th",
      "\x1b[?25lprivate \x1b[38:5:1mcolon \x1b[1 qintermediate \x1b[=5mmarker",
      "\x1b[3\n1mbroken by a line feed \x1b[4\x1a after",
      "\x1bMnot a sequence \x1b\x1b[32mtwo escapes \x1b[;;5m\x1b[m reset",
      "\x1b[99999;99999H\x1b[5;20Hmoved\x1b[s\x1b[2Aup\x1b[u\x1b[1Kback\x1b[99999C!",
      "\x1b[2J\x1b[44m\x1b[J\x1b[1J\x1b[2Ktail\x1b[",
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(boardPicture(file) == pictureByteByByte(file));
  }
}

// Rows go out one at a time as they scroll past, so a file of any length is held
// in a screen.
TEST(BoardTerminalTest, HoldsAScreenWhateverTheFile) {
  std::size_t mostAtOnce = 0;
  std::size_t rowsSeen = 0;
  BoardTerminal terminal([&](std::span<const Cell> rows) {
    mostAtOnce = std::max(mostAtOnce, rows.size() / columns);
    rowsSeen += rows.size() / columns;
  });
  const std::string storms[] = {std::string(100000, '\n'), [] {
                                  std::string clears;
                                  for (int i = 0; i < 5000; ++i) clears += "\x1b[25;1Hx\x1b[2J";
                                  return clears;
                                }()};
  for (const std::string& storm : storms) terminal.feed(storm);
  terminal.finish();
  EXPECT_EQ(mostAtOnce, 1u);
  // Every line feed past the 24th scrolls a row out; every clear shows a screen.
  EXPECT_EQ(rowsSeen, (100000u - 24) + 5000u * 25);
}

}  // namespace
}  // namespace tintwell
