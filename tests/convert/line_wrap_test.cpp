// SPDX-License-Identifier: MIT
#include "convert/line_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintwell {
namespace {

std::vector<std::string> piecesOf(std::string_view line, int columns) {
  WrappedLine wrapped;
  wrapped.wrap(line, columns);
  std::vector<std::string> pieces;
  for (std::size_t i = 0; i < wrapped.pieceCount(); ++i) pieces.emplace_back(wrapped.piece(i));
  return pieces;
}

std::string repeated(char byte, std::size_t count) {
  return std::string(count, byte);
}

TEST(LineWrapTest, BreaksLinesAsABoardNeedsThem) {
  const std::string a20 = repeated('a', 20);
  const std::string red = "\x1b[0;31m";
  struct Case {
    const char* rule;
    std::string line;
    int columns;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"an empty line is one empty piece", "", 20, {""}},
      {"a line that fits stays whole", "short line", 20, {"short line"}},
      {"a piece ending exactly at the width", a20, 20, {a20}},
      {"width + 1 bytes with no space: cut at the width", a20 + "b", 20, {a20, "b"}},
      {"broken after the last space that fits, which is dropped",
       "the quick brown fox jumps over",
       20,
       {"the quick brown fox", "jumps over"}},
      {"a space just past the width is the break", a20 + " next", 20, {a20, "next"}},
      {"only one space is dropped",
       "aaaaaaaaaaaaaaaaaaa  bbb",
       20,
       {"aaaaaaaaaaaaaaaaaaa ", "bbb"}},
      {"a long word after a space moves whole, then is cut",
       "xy " + repeated('c', 45),
       20,
       {"xy", repeated('c', 20), repeated('c', 20), "ccccc"}},
      {"a leading space is no break point", " " + a20, 20, {" " + repeated('a', 19), "a"}},
      {"a TAB moves to the next multiple of 8 as spaces", "a\tb\tc", 20, {"a       b       c"}},
      {"a TAB at a stop moves a whole stop", "12345678\tx", 20, {"12345678        x"}},
      {"a TAB that reaches the width ends the piece",
       repeated('a', 17) + "\tbc",
       20,
       {repeated('a', 17) + "   ", "bc"}},
      {"a TAB's spaces are break points",
       "aaaa\t" + repeated('b', 15),
       20,
       {"aaaa   ", repeated('b', 15)}},
      {"an escape sequence takes no column", red + a20 + "\x1b[1m", 20, {red + a20 + "\x1b[1m"}},
      {"an escape sequence is never split",
       repeated('a', 19) + red + "bc",
       20,
       {repeated('a', 19) + red + "b", "c"}},
      {"an escape sequence moves with its word",
       "aaaaaaaaaaaaaaa " + red + "bbbbbbbb",
       20,
       {"aaaaaaaaaaaaaaa", red + "bbbbbbbb"}},
      {"a lone ESC is a column", "\x1b" + a20, 20, {"\x1b" + repeated('a', 19), "a"}},
      {"an unfinished sequence is columns", a20 + "\x1b[1", 20, {a20, "\x1b[1"}},
      {"the widest width", repeated('w', 300), 255, {repeated('w', 255), repeated('w', 45)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(piecesOf(c.line, c.columns), c.pieces);
  }
}

TEST(LineWrapTest, RecognisesEscapeSequences) {
  EXPECT_EQ(escapeSequenceLength("\x1b[0;1;31mtext"), 9u);
  EXPECT_EQ(escapeSequenceLength("\x1b[2J"), 4u);
  EXPECT_EQ(escapeSequenceLength("\x1b[?7h"), 5u);
  EXPECT_EQ(escapeSequenceLength("\x1b[1 q"), 5u);
  EXPECT_EQ(escapeSequenceLength("\x1b[12"), 0u);
  EXPECT_EQ(escapeSequenceLength("\x1b(B"), 0u);
  EXPECT_EQ(escapeSequenceLength("[1m"), 0u);
}

}  // namespace
}  // namespace tintwell
