// SPDX-License-Identifier: MIT
// Whole runs in-process with --utf8, --wrap and --sauce: the files a board gets and
// the warnings the run leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "control/program.h"
#include "control/run.h"
#include "convert/open_file_table.h"
#include "convert/sauce_record.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

const std::string red = "\x1b[0;31m";
const std::string header = red + "\x1b[2J\r\n";

RunSettings boardSettings(bool utf8, int wrapColumns, bool sauce) {
  RunSettings settings;
  settings.quiet = settings.noWait = true;
  settings.entry.utf8 = utf8;
  settings.entry.wrapColumns = wrapColumns;
  settings.entry.sauce = sauce;
  settings.sauceDate = "20261224";
  return settings;
}

struct BoardRun : testing::RunFixture {
  BoardRun(const std::string& source, RunSettings settings) : RunFixture({}, std::move(settings)) {
    files.addFile("/work/tintwell.cfg", "news.txt news.ans red\r\n");
    files.addFile("/work/news.txt", source);
  }
  std::string output() const { return files.content("/work/news.ans").value_or(""); }
};

// Plain lines around a line whose "é" is cut by the end of the first read block,
// and one with a character written as '?' and a byte that is not UTF-8.
TEST(BoardFormRunTest, UtfEightAcrossABlockEndBecomesCodePage437) {
  std::string source =
      "\xEF\xBB\xBF"
      "Café\r\n";
  std::string expected = header + red + "Caf\x82\r\n";
  const std::string plain(98, 'p');
  while (source.size() + 100 < fileBufferSize - 10) {
    source += plain + "\r\n";
    expected += red + plain + "\r\n";
  }
  const std::string lead(fileBufferSize - 1 - source.size(), 'x');
  source += lead + "é│\r\n";  // é's first byte is the block's last
  expected += red + lead + "\x82\xb3\r\n";
  source += "smile ☺ and caf\xe9\r\n" + plain + "\r\n";
  expected += red + "smile ? and caf\xe9\r\n" + red + plain + "\r\n";

  BoardRun w(source, boardSettings(true, 0, false));
  EXPECT_EQ(runProgram(w.run), exitComplete);
  EXPECT_TRUE(w.output() == expected)
      << w.output().size() << " bytes, expected " << expected.size();
  const std::size_t lines = std::count(source.begin(), source.end(), '\n');
  // The byte that is not UTF-8 lies past the first block, which decided the text.
  EXPECT_EQ(linesOf(w.run.warnings),
            "tintwell: news.txt: warning: 1 character has no code page 437 form (on line " +
                std::to_string(lines - 1) + ": U+263A), written as ?\n" +
                "tintwell: news.txt: warning: 1 byte is not UTF-8 (on line " +
                std::to_string(lines - 1) + "), copied as it is\n");
}

// A board keeps its code page 437 logo beside bulletins written in UTF-8: one -u
// run copies the logo byte for byte, with a note, and converts the bulletin.
TEST(BoardFormRunTest, ALogoInCodePage437AndAUtf8BulletinInOneRun) {
  // Its first line is ASCII, its C4 BF valid UTF-8 by chance (U+013F); the box's
  // next line is not.
  const std::string logo =
      "LOGO \xc4\xbf\r\n\xda\xc4\xc4\xbf\r\n\xb3\xdb\xb1\xb3\r\n\xc0\xc4\xc4\xd9\r\n";
  const std::string news = "Zażółć gęślą jaźń ┌─┐ → Dvořák\r\nparty 🎉\r\n";
  BoardRun w({}, boardSettings(true, 0, false));
  w.files.addFile("/work/tintwell.cfg", "logo.txt logo.ans red\r\nnews.txt news.ans red\r\n");
  w.files.addFile("/work/logo.txt", logo);
  w.files.addFile("/work/news.txt", news);
  EXPECT_EQ(runProgram(w.run), exitComplete);
  EXPECT_EQ(w.files.content("/work/logo.ans"),
            header + red + "LOGO \xc4\xbf\r\n" + red + "\xda\xc4\xc4\xbf\r\n" + red +
                "\xb3\xdb\xb1\xb3\r\n" + red + "\xc0\xc4\xc4\xd9\r\n");
  EXPECT_EQ(
      w.files.content("/work/news.ans"),
      header + red + "Zaz\xa2lc gesla jazn \xda\xc4\xbf -> Dvor\xa0k\r\n" + red + "party ?\r\n");
  EXPECT_EQ(linesOf(w.run.warnings),
            "tintwell: logo.txt: note: not UTF-8 (line 2 is not), so copied byte for byte as code "
            "page 437\n"
            "tintwell: news.txt: warning: 1 character has no code page 437 form (on line 2: "
            "U+1F389), written as ?\n");
}

// UTF-8 text read without --utf8 is told once, in the run and in --check; --check
// with --utf8 tells what the run would write as '?', and writes nothing.
TEST(BoardFormRunTest, TellsUtf8TextAndWhatItLosesBeforeWriting) {
  const std::string source = "plain\r\nCafé ☃\r\nnaïve ☃\r\n";
  const std::string looksLikeUtf8 =
      "tintwell: news.txt: warning: the text looks like UTF-8; --utf8 writes it in code page 437\n";
  for (bool check : {false, true}) {
    SCOPED_TRACE(check ? "--check" : "a run");
    RunSettings plain = boardSettings(false, 0, false);
    plain.check = check;
    BoardRun withoutUtf8(source, plain);
    EXPECT_EQ(runProgram(withoutUtf8.run), exitComplete);
    EXPECT_EQ(linesOf(withoutUtf8.run.warnings), looksLikeUtf8);
    EXPECT_EQ(withoutUtf8.output(),
              check ? "" : header + red + "plain\r\n" + red + "Café ☃\r\n" + red + "naïve ☃\r\n");
  }
  RunSettings converting = boardSettings(true, 0, false);
  converting.check = true;
  BoardRun rehearsed(source, converting);
  EXPECT_EQ(runProgram(rehearsed.run), exitComplete);
  EXPECT_EQ(linesOf(rehearsed.run.warnings),
            "tintwell: news.txt: warning: 2 characters have no code page 437 form (first on line "
            "2: U+2603), written as ?\n");
  EXPECT_EQ(rehearsed.files.content("/work/news.ans"), std::nullopt);
  // ASCII text is nothing to tell.
  BoardRun ascii("plain\r\n", boardSettings(false, 0, false));
  EXPECT_EQ(runProgram(ascii.run), exitComplete);
  EXPECT_EQ(linesOf(ascii.run.warnings), "");
}

TEST(BoardFormRunTest, WrapBreaksWideLinesAndTheRecordEndsTheFile) {
  const std::string wide = "one two three four five six seven eight nine ten eleven";
  const std::string source = "short\r\n" + wide + "\r\n\tTab\r\n\r\n";
  BoardRun w(source, boardSettings(false, 20, true));
  EXPECT_EQ(runProgram(w.run), exitComplete);
  const std::string lines = header + red + "short\r\n" + red + "one two three four\r\n" + red +
                            "five six seven eight\r\n" + red + "nine ten eleven\r\n" + red +
                            "        Tab\r\n" + red + "\r\n";
  EXPECT_EQ(w.output(), lines + sauceTrailer({"news.txt", "20261224", lines.size(), 7}));
  EXPECT_EQ(linesOf(w.run.warnings), "");
}

// Without SOURCE_DATE_EPOCH the record is dated by the source's last change, so an
// unchanged source gives the same bytes day after day; the author and the group are
// converted like the title.
TEST(BoardFormRunTest, TheRecordIsDatedByItsSourceAndNamesItsAuthor) {
  const std::string source = "plain line\r\n";
  const std::string lines = header + red + "plain line\r\n";
  RunSettings settings = boardSettings(true, 0, true);
  settings.sauceDate.clear();
  settings.entry.sauceAuthor = "Zoë Sysop";
  settings.entry.sauceGroup = "Łódź BBS";
  BoardRun w(source, settings);
  constexpr std::int64_t christmasEve = 1798155000;  // 2026-12-24 23:30 UTC
  w.files.setModified("/work/news.txt", christmasEve * 1'000'000'000 + 5);
  EXPECT_EQ(runProgram(w.run), exitComplete);
  EXPECT_EQ(w.output(),
            lines + sauceTrailer({"news.txt", "20261224", lines.size(), 2, "Zo\x89 Sysop",
                                  "L\xa2"
                                  "dz BBS"}));
  // An entry's line names its own group.
  w.files.addFile("/work/tintwell.cfg", "news.txt news.ans red --sauce-group=Gdańsk\r\n");
  EXPECT_EQ(runProgram(w.run), exitComplete);
  EXPECT_EQ(w.output(), lines + sauceTrailer({"news.txt", "20261224", lines.size(), 2,
                                              "Zo\x89 Sysop", "Gdansk"}));
}

// With the record alone every line is as it was, and so it is for --utf8 and --wrap
// on lines that need neither.
TEST(BoardFormRunTest, LinesThatNeedNothingStayAsTheyAre) {
  const std::string source = "plain line\r\nanother\r\n";
  const std::string lines = header + red + "plain line\r\n" + red + "another\r\n";
  BoardRun sauce(source, boardSettings(false, 0, true));
  EXPECT_EQ(runProgram(sauce.run), exitComplete);
  EXPECT_EQ(sauce.output(), lines + sauceTrailer({"news.txt", "20261224", lines.size(), 3}));
  BoardRun both(source, boardSettings(true, 79, false));
  EXPECT_EQ(runProgram(both.run), exitComplete);
  EXPECT_EQ(both.output(), lines);
}

}  // namespace
}  // namespace tintwell
