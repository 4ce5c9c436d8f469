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

TEST(BoardCopyTest, WritesWhatWritingEveryLineInTheFormWrites) {
  const std::string source = mixedSource();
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
          EXPECT_EQ(copied.tally.malformed, expected.tally.malformed);
          EXPECT_EQ(copied.tally.firstMalformedLine, expected.tally.firstMalformedLine);
        }
      }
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
