// SPDX-License-Identifier: MIT
// The copy loop in a board form: the plain path takes only lines the form leaves as
// they are, so the file and the tally are those of writing every line in the form.
#include <gtest/gtest.h>

#include <string>

#include "convert/board_lines.h"
#include "convert/line_copy.h"
#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::MemoryFileSystem;

struct Copy {
  std::string output;
  BoardTally tally;
};

const std::string red = "\x1b[0;31m";

// Line by line through the form, or by the copy loop with `scan`.
Copy copyInForm(const std::string& source, const BoardForm& form, LoneLineFeed loneLineFeed,
                bool lineByLine, BlockScan scan = fastestBlockScan(),
                const std::string& prefix = red) {
  MemoryFileSystem files;
  files.addFile("/work/in.txt", source);
  OpenFileTable table(files);
  LineReader reader(table, loneLineFeed);
  LineWriter writer(table);
  reader.open("in.txt");
  writer.open("out.txt");
  BoardLines board(form, prefix);
  if (lineByLine) {
    while (!reader.atEnd()) board.write(writer, prefix, reader.readLine());
  } else {
    copyLines(reader, writer, prefix, &board, scan);
  }
  writer.close();
  reader.close();
  return {files.content("/work/out.txt").value_or(""), board.tally()};
}

// Lines of every length up to 120: plain ones, and now and then one with a character
// outside ASCII (also one cut by a block end), a TAB, bytes that are not UTF-8, or
// a colour code (also one with NULs inside or beside it), and a lone LF now and
// then, over three blocks.
std::string mixedSource() {
  using namespace std::string_literals;
  const std::string odd[] = {"é",         "\t",        "┌─┐",         "\xff", "☺",
                             "😀",         "|12",       "@X1F",        "||",   "|1\0004"s,
                             "|04\0|17"s, "@X\0001F"s, "\xe0\x80\xaf"};
  std::string source;
  for (std::size_t i = 0; source.size() < 3 * fileBufferSize + 5000; ++i) {
    source.append(i % 121, static_cast<char>('a' + i % 26));
    if (i % 7 == 0) source += odd[(i / 7) % std::size(odd)];
    if (i % 11 == 0) source += " word";
    source += i % 13 == 0 ? "\n" : "\r\n";
  }
  return source;
}

// Lines of every length up to 150 that all hold characters outside ASCII, so that
// they go one after another in a run: now and then one with a character without a
// form, one the careful way takes (a four-byte character, a mark, a byte that is
// not UTF-8, a sequence cut by the line end), an ASCII line, a lone CR or LF, over
// three blocks.
std::string utf8Source() {
  const std::string odd[] = {"☺", "😀", "e\u0301", "\xff", "\xe2\x94", "", "日"};
  const std::string letters[] = {"é", "─", "ü", "“", "€", "ß", "…"};
  std::string source;
  for (std::size_t i = 0; source.size() < 3 * fileBufferSize + 5000; ++i) {
    for (std::size_t j = 0; j < i % 151; ++j)
      source += j % 9 == 4 ? letters[(i + j) % std::size(letters)]
                           : std::string(1, static_cast<char>('a' + (i + j) % 26));
    if (i % 5 != 3) source += letters[i % std::size(letters)];
    if (i % 17 == 0) source += odd[(i / 17) % std::size(odd)];
    source += i % 23 == 0 ? "\n" : i % 29 == 0 ? "\r" : "\r\n";
  }
  return source;
}

// The copy loop, by every scan, writes and counts what writing every line of
// `source` in each form writes and counts.
void expectCopyAgrees(const std::string& source) {
  const BoardForm forms[] = {
      {true, 0, false, ""},
      {false, 40, false, ""},
      {true, 79, false, ""},
      {false, 0, true, "20261224"},
      {.codes = ColourCodes::pipe},
      {.codes = ColourCodes::pcboard},
      {.utf8 = true, .codes = ColourCodes::pipe},
      {.utf8 = true, .wrapColumns = 40, .codes = ColourCodes::pipe, .reset = true},
      {.wrapColumns = 79, .codes = ColourCodes::pcboard},
  };
  // A prefix that resets the attributes first, and one with a background that does
  // not, after whose lines the codes give its colours back.
  const std::string prefixes[] = {red, "\x1b[44;33m"};
  for (const BoardForm& form : forms) {
    for (LoneLineFeed rule : {LoneLineFeed::ordinary, LoneLineFeed::endsLine}) {
      for (const std::string& prefix : prefixes) {
        if (form.codes == ColourCodes::none && prefix != red) continue;
        const Copy expected = copyInForm(source, form, rule, true, fastestBlockScan(), prefix);
        for (BlockScan scan : allBlockScans) {
          if (!blockScanRuns(scan)) continue;
          SCOPED_TRACE(std::to_string(form.utf8) + " " + std::to_string(form.wrapColumns) + " " +
                       std::to_string(static_cast<int>(form.codes)) + " " +
                       std::to_string(rule == LoneLineFeed::endsLine) + " " + blockScanName(scan) +
                       " " + prefix.substr(1));
          const Copy copied = copyInForm(source, form, rule, false, scan, prefix);
          EXPECT_TRUE(copied.output == expected.output);
          EXPECT_EQ(copied.tally.lines, expected.tally.lines);
          EXPECT_EQ(copied.tally.bytes, expected.output.size());
          EXPECT_EQ(copied.tally.sourceLines, expected.tally.sourceLines);
          EXPECT_EQ(copied.tally.unmapped, expected.tally.unmapped);
          EXPECT_EQ(copied.tally.firstUnmappedLine, expected.tally.firstUnmappedLine);
          EXPECT_EQ(copied.tally.firstUnmapped, expected.tally.firstUnmapped);
          EXPECT_EQ(copied.tally.malformed, expected.tally.malformed);
          EXPECT_EQ(copied.tally.firstMalformedLine, expected.tally.firstMalformedLine);
        }
      }
    }
  }
}

TEST(BoardCopyTest, WritesWhatWritingEveryLineInTheFormWrites) {
  for (const std::string& source : {mixedSource(), utf8Source()}) {
    expectCopyAgrees(source);
  }
}

// A line that the conversion makes longer than the writer takes behind the prefix
// fails as writing it line by line fails (with 5); one that just fits is written.
TEST(BoardCopyTest, ALineConvertedPastTheTextLimitFails) {
  const BoardForm form{.utf8 = true};
  const std::size_t most = (longestText - red.size()) / 3;  // each "¾" is written "3/4"
  for (std::size_t count : {most, most + 1}) {
    std::string source = "kept é\r\n";
    for (std::size_t i = 0; i < count; ++i) source += "¾";
    source += "\r\nafter é\r\n";
    for (BlockScan scan : allBlockScans) {
      if (!blockScanRuns(scan)) continue;
      SCOPED_TRACE(std::to_string(count) + " " + blockScanName(scan));
      if (count == most) {
        EXPECT_TRUE(copyInForm(source, form, LoneLineFeed::ordinary, false, scan).output ==
                    copyInForm(source, form, LoneLineFeed::ordinary, true).output);
      } else {
        EXPECT_THROW(copyInForm(source, form, LoneLineFeed::ordinary, false, scan), RunError);
      }
    }
  }
}

// Lines about a block's edges with a TAB, a sequence or a code at every offset, and
// lines of words several widths long: the walk's own question whether a line fits
// the wrap, and the lines it hands the wrap uncopied, against every line written in
// the form.
TEST(BoardCopyTest, AWrapTakesTheLinesItBreaksWhateverTheOffset) {
  std::string source;
  const std::string inserts[] = {"\t", "\x1b[1m", "|04"};
  for (const std::size_t length : {20, 63, 64, 65, 79, 80, 81, 128, 129}) {
    for (std::size_t offset = 0; offset < length; ++offset) {
      std::string line(length, 'w');
      for (std::size_t at = 6; at < length; at += 9) line[at] = ' ';
      line.replace(offset, 1, inserts[offset % std::size(inserts)]);
      source += line + "\r\n";
    }
  }
  for (std::size_t length = 300; length < 520; length += 7) {
    for (std::size_t at = 0; at < length; ++at) source += at % 6 == 5 ? ' ' : 'a' + at % 26;
    source += "\r\n";
  }
  const BoardForm forms[] = {
      {.wrapColumns = 79},
      {.wrapColumns = 64},
      {.utf8 = true, .wrapColumns = 79},
      {.wrapColumns = 20, .codes = ColourCodes::pipe},
  };
  for (const BoardForm& form : forms) {
    const Copy expected = copyInForm(source, form, LoneLineFeed::ordinary, true);
    for (BlockScan scan : allBlockScans) {
      if (!blockScanRuns(scan)) continue;
      SCOPED_TRACE(std::to_string(form.wrapColumns) + " " + blockScanName(scan));
      const Copy copied = copyInForm(source, form, LoneLineFeed::ordinary, false, scan);
      EXPECT_TRUE(copied.output == expected.output);
      EXPECT_EQ(copied.tally.lines, expected.tally.lines);
      EXPECT_EQ(copied.tally.bytes, expected.output.size());
    }
  }
}

// What a copy gives: its file, or the code of the failure that ended it.
std::string outcomeInForm(const std::string& source, const BoardForm& form, bool lineByLine,
                          BlockScan scan) {
  try {
    return copyInForm(source, form, LoneLineFeed::ordinary, lineByLine, scan).output;
  } catch (const RunError& error) {
    return "error " + std::to_string(static_cast<int>(error.code()));
  }
}

// With codes, a line about the text limit gives what writing it line by line gives,
// whether it holds a code, a lead byte that starts none, NULs (which the line rules
// drop, so more bytes are read than written) or none of these: a line that met no
// lead byte takes the steps of the copy without codes.
TEST(BoardCopyTest, LinesAboutTheTextLimitWithCodes) {
  using namespace std::string_literals;
  const std::string inside[] = {
      "", "|14", "|x", std::string(8, '\0'), "|1\0004"s, std::string(16, '|')};
  for (std::size_t length = 32740; length <= 32770; length += 3) {
    for (const std::string& piece : inside) {
      const std::string source = "short\r\n" + piece + std::string(length - 10, 'a') + piece +
                                 std::string(10, 'b') + "\r\nshort line\r\n";
      for (ColourCodes codes : {ColourCodes::pipe, ColourCodes::pcboard}) {
        BoardForm form;
        form.codes = codes;
        const std::string expected = outcomeInForm(source, form, true, fastestBlockScan());
        for (BlockScan scan : allBlockScans) {
          if (!blockScanRuns(scan)) continue;
          SCOPED_TRACE(std::to_string(length) + " " + blockScanName(scan));
          EXPECT_TRUE(outcomeInForm(source, form, false, scan) == expected);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tintwell
