// SPDX-License-Identifier: MIT
// Whole runs in-process with --codes and --reset: the files are judged by what a
// board terminal shows of them (each cell's glyph, colours and blink) and by bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/board_terminal.h"
#include "control/program.h"
#include "control/run.h"
#include "convert/sauce_record.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::crlfLines;

// A stretch of a row in one attribute (PC layout: blink, background, foreground).
struct Run {
  std::string text;
  // The top bit is blink, the next three the background and the low four the foreground, with 8 as
  // its bright bit: 0xCF is bright white (15) on red (4), blinking.
  std::uint8_t attribute;
  friend bool operator==(const Run&, const Run&) = default;
};
using Row = std::vector<Run>;

// Lets a failed comparison print the text and its attribute. The attribute goes through int
// because a std::uint8_t would print as a character, and std::dec is put back because std::hex
// stays set on the stream.
std::ostream& operator<<(std::ostream& out, const Run& run) {
  return out << '"' << run.text << "\"/" << std::hex << int{run.attribute} << std::dec;
}

// The rows a board terminal shows of `file`, each without its trailing blanks, as
// stretches of one attribute; the header's row (the cleared screen) and the blank
// rows at the foot are left out.
std::vector<Row> rowsShown(const std::string& file) {
  // The cells come as one flat list, row after row. The loop below needs whole rows, since it
  // reads a full row's width from each start.
  const std::vector<Cell> picture = boardPicture(file);
  std::vector<Row> rows;
  for (std::size_t at = BoardTerminal::columns; at < picture.size(); at += BoardTerminal::columns) {
    // Only the glyph decides what is a trailing blank, so a coloured blank at the end of a row is
    // lost too. Blanks before a later glyph stay in their stretch.
    std::size_t end = at + BoardTerminal::columns;
    while (end > at && picture[end - 1].character == ' ') --end;
    Row row;
    for (std::size_t cell = at; cell < end; ++cell) {
      const Cell shown = picture[cell];
      // A new stretch starts at the row's first cell and wherever the attribute changes, so two
      // codes giving the same colours show as one stretch.
      if (row.empty() || row.back().attribute != shown.attribute)
        row.push_back({"", shown.attribute});
      row.back().text += static_cast<char>(shown.character);
    }
    // A blank row between two texts stays as an empty Row, so text that lands on the wrong row is
    // still a mismatch.
    rows.push_back(row);
  }
  // A screen cleared in a background keeps its blank rows.
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

struct CodesRun : testing::RunFixture {
  // `entry` is the rest of the configuration line after the output's name: colours, then any
  // options, as in "red --codes=pcboard". `source` is stored byte for byte, so it must bring its
  // own line ends.
  CodesRun(const std::string& entry, const std::string& source, RunSettings settings)
      : RunFixture({}, std::move(settings)) {
    files.addFile("/work/tintwell.cfg", "news.txt news.ans " + entry + "\r\n");
    files.addFile("/work/news.txt", source);
  }
  // A missing output reads as empty text, so a run that wrote nothing fails the comparison instead
  // of throwing.
  std::string output() const { return files.content("/work/news.ans").value_or(""); }
};

RunSettings codesSettings(ColourCodes codes) {
  RunSettings settings;
  settings.quiet = settings.noWait = true;
  settings.entry.codes = codes;
  return settings;
}

// Each case compares the picture, not the bytes, so the order or number of escape sequences
// doesn't matter here. For "a|04b|23c|28d|16e" in yellow on blue, the attribute goes 0x1E, 0x14
// (foreground 4), 0x74 (background 7), 0xC4 (background 4 and blink), then 0x04 (background 0,
// blink gone).
TEST(ColourCodesRunTest, ABoardShowsEachCodesColours) {
  constexpr std::uint8_t red = 0x04, yellow = 0x0E, grey = 0x07;
  RunSettings utf8 = codesSettings(ColourCodes::pipe);
  utf8.entry.utf8 = true;
  RunSettings wrap = codesSettings(ColourCodes::pipe);
  // At 20 columns "one two three four" takes 18 and " five" would make 23, so the line breaks
  // before "five", and the next row starts in the colour of |03.
  wrap.entry.wrapColumns = 20;
  RunSettings both = wrap;
  both.entry.utf8 = true;
  const struct {
    const char* rule;
    std::string entry;
    // The run's settings, which an option in `entry` may override for its own line.
    RunSettings settings;
    std::string source;
    std::vector<Row> rows;
  } cases[] = {
      {"codes at the start, inside and at the end of a line; each line starts in the "
       "entry's colours",
       "red",
       codesSettings(ColourCodes::pipe),
       crlfLines({"|14Title|07 plain|", "next|15"}),
       {{{"Title", yellow}, {" plain|", grey}}, {{"next", red}}}},
      {"a foreground keeps the entry's background; a background keeps the foreground",
       "yellow blue",
       codesSettings(ColourCodes::pipe),
       crlfLines({"a|04b|23c|28d|16e"}),
       {{{"a", 0x1E}, {"b", 0x14}, {"c", 0x74}, {"d", 0xC4}, {"e", 0x04}}}},
      {"an entry's own --codes, where the run has none",
       "red --codes=pcboard",
       codesSettings(ColourCodes::none),
       crlfLines({"@X1Fhi"}),
       {{{"hi", 0x1F}}}},
      {"an entry's own --codes=none, where the run has pipe codes",
       "red --codes=none",
       codesSettings(ColourCodes::pipe),
       crlfLines({"|14x"}),
       {{{"|14x", red}}}},
      {"bold and blink end with their line, also where the prefix resets nothing",
       "white blue", codesSettings(ColourCodes::pipe), crlfLines({"|15a|28b", "c"}),
       {{{"a", 0x1F}, {"b", 0xCF}}, {{"c", 0x17}}}},
      {"a dim colour after a bright one is dim",
       "red",
       codesSettings(ColourCodes::pipe),
       crlfLines({"|12a|04b|08c|00d"}),
       {{{"a", 0x0C}, {"b", 0x04}, {"c", 0x08}, {"d", 0x00}}}},
      {"|| is one |, and what is no code is copied",
       "red",
       codesSettings(ColourCodes::pipe),
       crlfLines({"a||04 |7x |99 |32|"}),
       {{{"a|04 |7x |99 |32|", red}}}},
      {"@X codes: background then foreground, 8-F blinking",
       "red",
       codesSettings(ColourCodes::pcboard),
       crlfLines({"@X1Fhi@X8E!@X07 @XZZ"}),
       {{{"hi", 0x1F}, {"!", 0x8E}, {" @XZZ", 0x07}}}},
      {"a NUL is dropped before the codes are read, as it is from any line",
       "red",
       codesSettings(ColourCodes::pipe),
       std::string("|1\0004x|\0|\r\n", 10),
       {{{"x|", yellow}}}},
      {"UTF-8 is converted after the codes are read",
       "red",
       utf8,
       crlfLines({"|14Café ☺|02│"}),
       {{{"Caf\x82 ?", yellow}, {"\xb3", 0x02}}}},
      {"a code takes no column; a continuation line starts in the colours of the break",
       "red",
       wrap,
       crlfLines({"|14one two |03three four five six |02seven"}),
       {{{"one two ", yellow}, {"three four", 0x03}}, {{"five six ", 0x03}, {"seven", 0x02}}}},
      {"a continuation line of a line without codes stays in the entry's colours",
       "red",
       wrap,
       crlfLines({"one two three four five six"}),
       {{{"one two three four", red}}, {{"five six", red}}}},
      {"a code is never split by a break, also with UTF-8",
       "red",
       both,
       crlfLines({std::string(20, 'e') + "|14ééé"}),
       {{{std::string(20, 'e'), red}}, {{"\x82\x82\x82", yellow}}}},
  };
  // Each case gets a fixture of its own, so no output is carried over from the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    CodesRun w(c.entry, c.source, c.settings);
    EXPECT_EQ(runProgram(w.run), exitComplete);
    EXPECT_EQ(rowsShown(w.output()), c.rows);
  }
}

// Checks the exact bytes, which the picture can't tell apart: |14 and |17 with no text between
// them must come out as one sequence holding both colours.
TEST(ColourCodesRunTest, WritesOneSequenceForEachRunOfCodes) {
  const std::string red = "\x1b[0;31m";
  CodesRun w("red", crlfLines({"|14|17Hi||", "plain"}), codesSettings(ColourCodes::pipe));
  EXPECT_EQ(runProgram(w.run), exitComplete);
  EXPECT_EQ(w.output(), red + "\x1b[2J\r\n" + red + "\x1b[0;44;1;33mHi|\r\n" + red + "plain\r\n");

  // A continuation line: the entry's prefix, then the sequence in force.
  RunSettings wrap = codesSettings(ColourCodes::pipe);
  wrap.entry.wrapColumns = 20;
  // The 25 letters hold no blank to break at, so they are cut at the width into 20 and 5.
  CodesRun wrapped("red", crlfLines({"|14" + std::string(25, 'w')}), wrap);
  EXPECT_EQ(runProgram(wrapped.run), exitComplete);
  EXPECT_EQ(wrapped.output(), red + "\x1b[2J\r\n" + red + "\x1b[0;1;33m" + std::string(20, 'w') +
                                  "\r\n" + red + "\x1b[0;1;33m" + std::string(5, 'w') + "\r\n");
}

TEST(ColourCodesRunTest, TheTextLimitHoldsForTheLineAsWritten) {
  // 10,922 codes of three bytes are read within the limit; written, "||" shrinks to
  // one byte, while each "|04x" grows to eight and the line passes the limit.
  const std::string shrinking(32'766, '|');
  CodesRun fits("red", shrinking + "\r\n", codesSettings(ColourCodes::pipe));
  EXPECT_EQ(runProgram(fits.run), exitComplete);
  // Two lines each have a 7-byte prefix and CR LF, the header adds the 4-byte clear sequence, and
  // 32,766 bars halve to 16,383: 16,405 bytes in all.
  EXPECT_EQ(fits.output().size(), 2 * (7 + 2) + 4 + 32'766 / 2);

  // Stops at 7,999 repeats: 31,996 bytes as read but 63,992 as written, so only the written form
  // can be refused.
  std::string growing;
  while (growing.size() + 4 < 32'000) growing += "|04x";
  CodesRun refused("red", "before\r\n" + growing + "\r\n", codesSettings(ColourCodes::pipe));
  EXPECT_EQ(runProgram(refused.run), static_cast<int>(ErrorCode::illegalFunctionCall));
}

TEST(ColourCodesRunTest, ResetGivesTheTerminalItsColoursBackAfterTheLastLine) {
  const std::string red = "\x1b[0;31m";
  const std::string lines = red + "\x1b[2J\r\n" + red + "one\r\n";
  // With no codes in use, the final sequence can come from the reset option alone.
  RunSettings settings = codesSettings(ColourCodes::none);
  settings.entry.reset = true;
  CodesRun reset("red", "one\r\n", settings);
  EXPECT_EQ(runProgram(reset.run), exitComplete);
  EXPECT_EQ(reset.output(), lines + "\x1b[0m");

  // An entry's own, and an entry's own refusal.
  CodesRun own("red --reset", "one\r\n", codesSettings(ColourCodes::none));
  EXPECT_EQ(runProgram(own.run), exitComplete);
  EXPECT_EQ(own.output(), lines + "\x1b[0m");
  // `settings` still asks for a reset, so this shows the line's option winning over the run's.
  CodesRun refused("red --no-reset", "one\r\n", settings);
  EXPECT_EQ(runProgram(refused.run), exitComplete);
  EXPECT_EQ(refused.output(), lines);

  // Before the record's end-of-data byte, and counted in its file size.
  settings.entry.sauce = true;
  // A fixed date keeps the record's bytes the same on every day.
  settings.sauceDate = "20261224";
  CodesRun withRecord("red", "one\r\n", settings);
  EXPECT_EQ(runProgram(withRecord.run), exitComplete);
  // The size counts the text and the 4-byte reset but not the record itself: 25 + 4 = 29.
  EXPECT_EQ(withRecord.output(),
            lines + "\x1b[0m" + sauceTrailer({"news.txt", "20261224", lines.size() + 4, 2}));
}

}  // namespace
}  // namespace tintwell
