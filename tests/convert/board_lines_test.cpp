// SPDX-License-Identifier: MIT
#include "convert/board_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::MemoryFileSystem;

// These tests pin the exact output bytes and the tallies that come from writing lines through
// BoardLines under different forms. The first sends a header and a list of lines into an in-memory
// file, then compares the file and the counts kept on the way. The others ask a form directly
// which lines it would leave alone, and check the title made from a source's name.
const std::string red = "\x1b[0;31m";

struct Written {
  std::string output;
  BoardTally tally;
};

// The file system, table and board are new for each call, so tallies start afresh. The header goes
// through writeAsItIs, which adds to lines and bytes but not to sourceLines.
Written writeLines(const BoardForm& form, const std::vector<std::string>& lines) {
  MemoryFileSystem files;
  OpenFileTable table(files);
  LineWriter writer(table);
  writer.open("out.ans");
  BoardLines board(form);
  board.writeAsItIs(writer, red, "\x1b[2J");
  for (const std::string& line : lines) board.write(writer, red, line);
  writer.close();
  return {files.content("/work/out.ans").value_or(""), board.tally()};
}

TEST(BoardLinesTest, ConvertsThenWraps) {
  const BoardForm utf8{true, 0, false, ""};
  // The byte-order mark stands in a literal of its own because a hex escape takes every hex digit
  // that follows: the C of "Café" would become part of \xBF.
  const Written converted = writeLines(utf8, {"\xEF\xBB\xBF"
                                              "Café",
                                              "\xEF\xBB\xBF"
                                              "x ☺ ☺",
                                              "", "ok", "M\xfcller \xff"});
  // "é" becomes the single byte 0x82 and each "☺" a question mark, while the malformed bytes 0xFC
  // and 0xFF pass unchanged.
  EXPECT_EQ(converted.output, red + "\x1b[2J\r\n" + red + "Caf\x82\r\n" + red + "x ? ?\r\n" + red +
                                  "\r\n" + red + "ok\r\n" + red + "M\xfcller \xff\r\n");
  // The header and five source lines make six.
  EXPECT_EQ(converted.tally.lines, 6u);
  EXPECT_EQ(converted.tally.bytes, converted.output.size());
  EXPECT_EQ(converted.tally.sourceLines, 5u);
  // A byte-order mark is dropped, at the start and inside the text alike.
  EXPECT_EQ(converted.tally.unmapped, 2u);
  EXPECT_EQ(converted.tally.firstUnmapped, U'\u263A');
  EXPECT_EQ(converted.tally.firstUnmappedLine, 2u);
  EXPECT_EQ(converted.tally.malformed, 2u);
  EXPECT_EQ(converted.tally.firstMalformedLine, 5u);

  // The columns are counted after the conversion: "é" is one, "…" three.
  const BoardForm both{true, 20, false, ""};
  // Three groups of five with two spaces take 17 columns; a fourth would make 23, so it moves down
  // and the space at the break is dropped. A word longer than 20 columns is cut at column 20.
  const Written wrapped = writeLines(both, {"ééééé ééééé ééééé ééééé",
                                            "…………………………"
                                            " x"});
  EXPECT_EQ(wrapped.output, red + "\x1b[2J\r\n" + red +
                                "\x82\x82\x82\x82\x82 \x82\x82\x82\x82\x82 " +
                                "\x82\x82\x82\x82\x82\r\n" + red + "\x82\x82\x82\x82\x82\r\n" +
                                red + "....................\r\n" + red + ".......... x\r\n");
  EXPECT_EQ(wrapped.tally.lines, 5u);
  EXPECT_EQ(wrapped.tally.sourceLines, 2u);
  EXPECT_EQ(wrapped.tally.bytes, wrapped.output.size());
  EXPECT_EQ(wrapped.tally.unmapped + wrapped.tally.malformed, 0u);

  // A wrap alone leaves the bytes as they are.
  const BoardForm wrapOnly{false, 20, false, ""};
  EXPECT_EQ(writeLines(wrapOnly, {"Caf\xc3\xa9 " + std::string(20, 'a')}).output,
            red + "\x1b[2J\r\n" + red + "Caf\xc3\xa9\r\n" + red + std::string(20, 'a') + "\r\n");
}

// The line lies in a block with slack after it, as in a file block: here TABs,
// which must not count.
TEST(BoardLinesTest, TellsWhichPlainLinesItWouldChange) {
  const BoardForm utf8{true, 0, false, ""};
  const BoardForm wrap{false, 20, false, ""};
  const auto keeps = [](const BoardForm& form, const std::string& line) {
    const std::string padded = line + std::string(64, '\t');
    return form.keepsAsItIs(padded.data(), line.size());
  };
  EXPECT_TRUE(keeps(utf8, std::string(21, 'a')));
  EXPECT_FALSE(keeps(utf8, "caf\xc3\xa9"));
  EXPECT_TRUE(keeps(wrap, std::string(20, 'a')));
  EXPECT_TRUE(keeps(wrap, ""));
  EXPECT_FALSE(keeps(wrap, std::string(21, 'a')));
  // Three bytes are far below the limit, yet the TAB alone is enough for a refusal.
  EXPECT_FALSE(keeps(wrap, "a\tb"));
  EXPECT_FALSE(keeps(wrap, std::string(19, 'a') + "\t"));
  EXPECT_TRUE(keeps(wrap, "caf\xc3\xa9"));
  const BoardForm wide{false, 200, false, ""};
  EXPECT_TRUE(keeps(wide, std::string(130, 'a')));
  // The TAB is the 130th and last byte, so a scan that stopped at 128 would miss it.
  EXPECT_FALSE(keeps(wide, std::string(129, 'a') + "\t"));
}

TEST(BoardLinesTest, SauceTitleIsTheSourcesName) {
  EXPECT_EQ(sauceText("caf\xc3\xa9.txt", BoardForm{}), "caf\xc3\xa9.txt");
  EXPECT_EQ(sauceText("caf\xc3\xa9.txt", BoardForm{true, 0, false, ""}), "caf\x82.txt");
}

}  // namespace
}  // namespace tintwell
