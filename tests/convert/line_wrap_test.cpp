// SPDX-License-Identifier: MIT
#include "convert/line_wrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace tintwell {
namespace {

// Wraps lines to a column width and compares the resulting pieces with expected ones. A table
// states the rules with literal results, and a second test pins the byte counts of escape
// sequences. The last two tests take wrapByteByByte as the reference and require wrap to give the
// same pieces, first on generated lines, then with a special part at each offset. All comparisons
// go through piecesOf, which copies the pieces into strings of their own, so a WrappedLine can be
// wrapped again while an earlier result is kept.
std::vector<std::string> piecesOf(const WrappedLine& wrapped) {
  std::vector<std::string> pieces;
  for (std::size_t i = 0; i < wrapped.pieceCount(); ++i) pieces.emplace_back(wrapped.piece(i));
  return pieces;
}

// Starts from a fresh WrappedLine, so no state of an earlier line can reach the result.
std::vector<std::string> piecesOf(std::string_view line, int columns) {
  WrappedLine wrapped;
  wrapped.wrap(line, columns);
  return piecesOf(wrapped);
}

// The parentheses matter: braces would choose the initializer-list constructor and give a string
// of two characters.
std::string repeated(char byte, std::size_t count) {
  return std::string(count, byte);
}

TEST(LineWrapTest, BreaksLinesAsABoardNeedsThem) {
  const std::string a20 = repeated('a', 20);
  // Seven bytes that take no column, so red + a20 is 27 bytes long and still fits a width of 20.
  const std::string red = "\x1b[0;31m";
  struct Case {
    const char* rule;
    std::string line;
    int columns;
    // Joined together, these need not give the line back: the space at a break is dropped and a
    // TAB becomes spaces.
    std::vector<std::string> pieces;
  };
  // Two TAB rows traced: after 17 bytes the next stop is 24, but the width ends the piece at 20,
  // so three spaces are kept and the rest of the TAB is not carried over. After "aaaa" the TAB
  // fills columns 4 to 7; 15 more bytes would make 23, so the line breaks at the TAB's last space,
  // which is dropped, leaving three.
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
      {"a lone ESC is a column",
       "\x1b\xdb" + repeated('a', 19),
       20,
       {"\x1b\xdb" + repeated('a', 18), "a"}},
      {"an unfinished sequence is columns", a20 + "\x1b[1", 20, {a20, "\x1b[1"}},
      {"the widest width", repeated('w', 300), 255, {repeated('w', 255), repeated('w', 45)}},
      {"trailing blanks of a broken line make no piece",
       repeated('0', 18) + "   ",
       20,
       {repeated('0', 18)}},
      {"a line of blanks is one empty piece", repeated(' ', 50) + "\t ", 20, {""}},
      {"trailing blanks go, the sequences among them stay",
       "the quick brown fox jumps  " + red + " \t\x1b[0m ",
       20,
       {"the quick brown fox", "jumps" + red + "\x1b[0m"}},
      {"a line that fits keeps its trailing blanks", "fits   ", 20, {"fits   "}},
      {"a character set choice takes no column",
       repeated('a', 19) + "\x1b(Bbc",
       20,
       {repeated('a', 19) + "\x1b(Bb", "c"}},
      {"a title string takes no column and is not broken at its spaces",
       "\x1b]0;a title with spaces\x07" + a20 + " next",
       20,
       {"\x1b]0;a title with spaces\x07" + a20, "next"}},
      {"ESC and one byte takes no column",
       "\x1b"
       "7" +
           a20 +
           "\x1b"
           "8",
       20,
       {"\x1b"
        "7" +
        a20 +
        "\x1b"
        "8"}},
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
  // A space may stand inside a sequence, before its final byte, so it must not count as a break
  // point there.
  EXPECT_EQ(escapeSequenceLength("\x1b[1 q"), 5u);
  // Zero means no complete sequence starts here; the wrap then counts the bytes as columns.
  EXPECT_EQ(escapeSequenceLength("\x1b[12"), 0u);
  EXPECT_EQ(escapeSequenceLength("[1m"), 0u);
  EXPECT_EQ(escapeSequenceLength("\x1b(B"), 3u);
  EXPECT_EQ(escapeSequenceLength("\x1b(!"), 0u);
  // The literal is split because a hex escape takes in every hex digit after it: "\x1b7x" would be
  // read as \x1b7.
  EXPECT_EQ(escapeSequenceLength("\x1b"
                                 "7x"),
            2u);
  EXPECT_EQ(escapeSequenceLength("\x1b\x7f"), 0u);
  EXPECT_EQ(escapeSequenceLength("\x1b"), 0u);
  EXPECT_EQ(escapeSequenceLength("\x1b]0;title\x07rest"), 10u);
  // The string may end with BEL or with ESC and a backslash, and the terminator is counted: 4 + 5
  // + 2 = 11 here, 10 with BEL above.
  EXPECT_EQ(escapeSequenceLength("\x1b]0;title\x1b\\rest"), 11u);
  EXPECT_EQ(escapeSequenceLength("\x1bPq#0\x1b\\"), 7u);
  EXPECT_EQ(escapeSequenceLength("\x1b]0;no end"), 0u);
}

// The span walk against the byte-by-byte rules, over lines made of the bytes that
// matter to them: words, runs of spaces, TABs, escape sequences of every kind,
// unfinished ones and lone ESCs, at widths from 1 to the widest.
TEST(LineWrapTest, TheSpanWalkBreaksAsTheByteByByteRulesDo) {
  // Parts can join up: "\x1b[1" followed by "a" becomes a finished sequence.
  const std::string_view parts[] = {
      "a",
      "word",
      "longerword",
      " ",
      "  ",
      "\t",
      "\x1b[0;31m",
      "\x1b(B",
      "\x1b]0;t i\x07",
      "\x1b"
      "7",
      "\x1b",
      "\x1b[1",
      "x\x1b]2;unended",
  };
  // A fixed start value gives the same lines in every run, so a failure can be repeated.
  std::uint32_t state = 2026;
  const auto random = [&state](std::uint32_t below) {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly, the lowest one alternating, so eight are
    // shifted out before the remainder. `below` must not be zero.
    return (state >> 8) % below;
  };
  std::vector<WrappedLine> fast;
  for (BlockScan scan : allBlockScans)
    if (blockScanRuns(scan)) fast.emplace_back(scan);
  WrappedLine slow;
  for (int round = 0; round < 20000; ++round) {
    std::string line;
    // Most lines without a TAB, which the byte-by-byte rules take whole.
    const bool tabs = round % 4 == 0;
    // The count falls only when a part is added, so a refused TAB is drawn again; a count of 0
    // gives an empty line.
    for (std::uint32_t count = random(40); count > 0;) {
      const std::string_view part = parts[random(std::size(parts))];
      if (part == "\t" && !tabs) continue;
      line += part;
      --count;
    }
    const int columns =
        round % 5 == 0 ? static_cast<int>(1 + random(255)) : static_cast<int>(1 + random(24));
    slow.wrapByteByByte(line, columns);
    // The scans take turns, and each object is reused from round to round, so anything left over
    // from an earlier line would show as a difference.
    WrappedLine& wrapped = fast[static_cast<std::size_t>(round) % fast.size()];
    wrapped.wrap(line, columns);
    ASSERT_EQ(piecesOf(wrapped), piecesOf(slow)) << line << " at " << columns;
  }
}

// The marks of every scan, read from a copy of the line's last bytes or in place
// (with bytes the wrap looks for after the line), against the byte-by-byte rules:
// lines about a block's edges, with a space, a TAB, a sequence or a lone ESC at
// every offset, among words and in a line without a space.
TEST(LineWrapTest, EveryScanBreaksAtEveryOffsetOfABlockAsTheByteByByteRulesDo) {
  const std::string_view inserts[] = {" ", "\t", "\x1b[1m", "\x1b", "   "};
  const std::string after(64, ' ');
  const std::string afterMixed = std::string(32, '\t') + std::string(32, '\x1b');
  WrappedLine slow;
  for (BlockScan scan : allBlockScans) {
    if (!blockScanRuns(scan)) continue;
    SCOPED_TRACE(blockScanName(scan));
    WrappedLine fast(scan);
    // Lengths just below, at and just above 64 and 128 put the line's end on both sides of a
    // block's edge.
    for (const std::size_t length : {20, 63, 64, 65, 127, 128, 129, 192, 200}) {
      for (const bool words : {false, true}) {
        std::string base(length, 'x');
        if (words)
          for (std::size_t at = 5; at < length; at += 7) base[at] = ' ';
        for (std::size_t offset = 0; offset < length; ++offset) {
          for (const std::string_view insert : inserts) {
            std::string line = base;
            // Near the end fewer bytes are replaced than inserted, so the insert stays whole and
            // the line grows: three spaces at offset 19 of 20 bytes give 22.
            line.replace(offset, std::min(insert.size(), length - offset), insert);
            for (const int columns : {20, 64, 79}) {
              slow.wrapByteByByte(line, columns);
              const std::vector<std::string> expected = piecesOf(slow);
              fast.wrap(line, columns);
              ASSERT_EQ(piecesOf(fast), expected) << line << " at " << columns;
              for (const std::string& tail : {after, afterMixed}) {
                const std::string padded = line + tail;
                // The view is cut from a string_view, not from the string, whose substr would copy
                // the line and lose the tail behind it. The expected pieces stay the same, so a
                // space, TAB or ESC past the line's end must not affect the breaks.
                fast.wrap(std::string_view(padded).substr(0, line.size()), columns, true);
                ASSERT_EQ(piecesOf(fast), expected) << line << " at " << columns << ", in place";
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tintwell
