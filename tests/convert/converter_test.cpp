// SPDX-License-Identifier: MIT
#include "convert/converter.h"
#include "convert/entry_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "control/run.h"
#include "core/run_error.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

using namespace std::string_literals;

// One run with its files in memory, for converting the entry it is given.
struct Conversion : testing::RunFixture {
  // An empty background means the entry has none. The names are relative and resolve under /work,
  // which is why files are added and read back there.
  void setEntry(std::string source, std::string output, std::string foreground,
                std::string background = "") {
    entry = {std::move(source), std::move(output), std::move(foreground), std::move(background)};
  }

  // Converts source bytes with the given colours and gives the output's bytes.
  std::optional<std::string> convert(const std::string& sourceBytes, const std::string& foreground,
                                     const std::string& background = "") {
    files.addFile("/work/in.txt", sourceBytes);
    setEntry("in.txt", "out.ans", foreground, background);
    // A failed check is recorded and the function goes on, because a fatal assertion cannot be
    // used in a function that returns a value. No output is then written, so the caller's
    // comparison fails as well.
    EXPECT_EQ(convertEntry(), EntryCheck::ready);
    return files.content("/work/out.ans");
  }

  // Checks the entry and, when it is ready, writes it, as the loop over the
  // configuration does.
  EntryCheck convertEntry() {
    // Only problems with an EntryCheck value of their own come back as a result. Failures while
    // probing, opening, reading or writing leave as a RunError, so tests that expect one wrap this
    // call in a try block.
    const EntryCheck check = checkBulletin(entry, run.files);
    if (check == EntryCheck::ready) writeBulletin(entry, run.files);
    return check;
  }

  // Must be set through setEntry before convertEntry is called; each setEntry replaces all four
  // fields.
  BulletinEntry entry;
};

// The output is always the colour prefix, the clear-screen sequence and a CR LF, followed by
// prefix, text and CR LF for each source line. Each row changes one thing about the source or the
// colours.
TEST(ConverterTest, WritesTheHeaderAndOnePrefixedLinePerSourceLine) {
  const std::string red = "\x1b[0;31m";
  // With a background the prefix has no leading reset: it starts with 44 for blue, then 1;33 for
  // yellow.
  const std::string yellowOnBlue = "\x1b[44;1;33m";
  const std::string header = red + "\x1b[2J\r\n";
  struct Row {
    std::string what;
    std::string source;
    std::string foreground;
    std::string background;
    std::string output;
  };
  // The 33 bytes of the first row are 13 for the header (prefix 7, clear 4, CR LF 2), 11 for the
  // "Hi" line and 9 for the empty one. An LF alone does not end a line: it stays in the text, and
  // the CR LF comes after it. The NUL row needs the s suffix, since a plain literal would end at
  // the NUL.
  const Row rows[] = {
      {"the 33-byte example", "Hi\r\n\r\n", "red", "",
       "\x1b[0;31m\x1b[2J\r\n\x1b[0;31mHi\r\n\x1b[0;31m\r\n"},
      {"a lone CR ends a line", "a\rb\r", "red", "", header + red + "a\r\n" + red + "b\r\n"},
      {"LF-only lines stay one line", "a\nb\n", "red", "", header + red + "a\nb\n\r\n"},
      {"last line without a line end", "a\r\nlast", "red", "",
       header + red + "a\r\n" + red + "last\r\n"},
      {"0x1A stops the copy",
       "a\r\nb\x1a"
       "c\r\n",
       "red", "", header + red + "a\r\n" + red + "b\r\n"},
      {"0x1A first gives the header alone",
       "\x1a"
       "after\r\n",
       "red", "", header},
      {"NUL bytes are dropped", "a\0b\r\n"s, "red", "", header + red + "ab\r\n"},
      {"tabs and escapes pass through", "\t\x1b[5mx\r\n", "red", "",
       header + red + "\t\x1b[5mx\r\n"},
      {"a background prefixes every line", "a\r\nb", "yellow", " blue",
       yellowOnBlue + "\x1b[2J\r\n" + yellowOnBlue + "a\r\n" + yellowOnBlue + "b\r\n"},
      {"a foreground of its own is written as it stands", "a\r\n", "m", "", "m\x1b[2J\r\nma\r\n"},
  };
  for (const Row& row : rows) {
    Conversion c;
    EXPECT_EQ(c.convert(row.source, row.foreground, row.background), row.output) << row.what;
    // Both the source and the output must be closed again once the entry is written.
    EXPECT_EQ(c.run.files.openCount(), 0) << row.what;
  }
}

// Nothing is shown, opened or written for an entry that cannot be converted.
TEST(ConverterTest, AnEntryItCannotConvertIsReportedBeforeAnythingIsWritten) {
  // An empty optional means that no source file is made at all, unlike an empty string, which
  // makes a file of zero bytes. The background comes last, with a default, so that most rows can
  // leave it out.
  struct Row {
    std::string what;
    std::optional<std::string> source;
    std::string foreground;
    EntryCheck outcome;
    std::string background = {};
  };
  // Colour names are matched by case: "Red" is no name, and without a final m it is no sequence
  // either. An empty source gives the same result as a missing one. "xm" fails only for its length
  // beside a background; "m" without one is accepted in the test above.
  const Row rows[] = {
      {"a foreground without a final m", "Hi\r\n", "Red", EntryCheck::colourRejected},
      {"a background that is no colour", "Hi\r\n", "red", EntryCheck::backgroundRejected, "Blu"},
      {"a missing source", std::nullopt, "red", EntryCheck::sourceMissing},
      {"an empty source", "", "red", EntryCheck::sourceMissing},
      {"a foreground too short for its background", "Hi\r\n", "xm", EntryCheck::prefixTooShort,
       "blue"},
  };
  for (const Row& row : rows) {
    Conversion c;
    if (row.source) c.files.addFile("/work/in.txt", *row.source);
    c.setEntry("in.txt", "out.ans", row.foreground, row.background);
    EXPECT_EQ(c.convertEntry(), row.outcome) << row.what;
    EXPECT_FALSE(c.files.exists("/work/out.ans")) << row.what;
    EXPECT_EQ(c.run.files.openCount(), 0) << row.what;
    // The eight spaces cover 25 to 32 with both ends included.
    EXPECT_EQ(c.text(13, 25, 32), "        ") << row.what;
  }
}

// The new output is 24 bytes long, so anything left of the old 5000 would show up behind it.
TEST(ConverterTest, ReplacesALongerOldOutputCompletely) {
  Conversion c;
  c.files.addFile("/work/out.ans", std::string(5000, 'x'));
  EXPECT_EQ(c.convert("Hi\r\n", "red"), "\x1b[0;31m\x1b[2J\r\n\x1b[0;31mHi\r\n");
}

// The second name is a link to the source, so comparing names would not be enough: the output has
// to be recognised as the same file.
TEST(ConverterTest, RefusesAnOutputThatIsItsOwnSource) {
  Conversion c;
  c.files.addFile("/work/news.txt", "keep me\r\n");
  c.files.addLink("/work/news.txt", "/work/alias.txt");
  for (const std::string output : {"news.txt", "alias.txt"}) {
    c.setEntry("news.txt", output, "red");
    try {
      (void)c.convertEntry();
      FAIL() << output << " was written";
    } catch (const RunError& failure) {
      EXPECT_EQ(failure.code(), ErrorCode::fileAlreadyOpen) << output;
    }
    // The refusal must come before the file is emptied or replaced, or the source text would be
    // lost.
    EXPECT_EQ(c.files.content("/work/news.txt"), "keep me\r\n") << output;
    // The refused write was left by an exception, so a file may still be open; closing everything
    // keeps the first pass from affecting the second.
    c.run.files.closeAllFiles();
  }
}

// A failure names the file that the failing step worked on, as the entry gives it;
// a failure of the entry itself names none.
TEST(ConverterTest, AFailureNamesTheFileOfItsStep) {
  using testing::FileCall;
  struct Row {
    std::string what;
    std::string path;  // where the fault is injected
    FileCall call;
    FileFault fault;
    ErrorCode code;
    std::string file;
  };
  // Faults are injected by absolute path, but the failure must carry the name from the entry. The
  // last two rows show the difference best: the fault hits the folder or a temporary file, and
  // "out.ans" is reported.
  const Row rows[] = {
      {"probing the source", "/work/in.txt", FileCall::status, FileFault::deviceError,
       ErrorCode::deviceIoError, "in.txt"},
      {"opening the source", "/work/in.txt", FileCall::open, FileFault::accessDenied,
       ErrorCode::pathFileAccessError, "in.txt"},
      {"reading the source", "/work/in.txt", FileCall::read, FileFault::mediaError,
       ErrorCode::diskMediaError, "in.txt"},
      {"opening the output", "/work", FileCall::createTemporary, FileFault::deviceError,
       ErrorCode::deviceIoError, "out.ans"},
      // The output's new bytes go to the first temporary file made.
      {"writing the output", "/work/.tintwell-1", FileCall::write, FileFault::diskFull,
       ErrorCode::diskFull, "out.ans"},
  };
  for (const Row& row : rows) {
    Conversion c;
    c.files.addFile("/work/in.txt", "Hi\r\n");
    c.files.injectFault(row.path, row.call, 1, row.fault);
    c.setEntry("in.txt", "out.ans", "red");
    try {
      (void)c.convertEntry();
      // ADD_FAILURE lets the remaining rows run, whereas FAIL would leave the test here.
      ADD_FAILURE() << row.what << ": no failure raised";
    } catch (const RunError& failure) {
      EXPECT_EQ(failure.code(), row.code) << row.what;
      EXPECT_EQ(failure.file(), row.file) << row.what;
    }
  }
}

}  // namespace
}  // namespace tintwell
