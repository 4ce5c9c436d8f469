// SPDX-License-Identifier: MIT
#include "convert/line_copy.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::MemoryFileSystem;

// The output file of a copy of `source`, by the copy loop or line by line, and the
// failure that ended it with the file it names.
struct CopyResult {
  std::string output;
  std::optional<ErrorCode> failure;
  std::string failedFile;
};

CopyResult copyFile(const std::string& source, const std::string& prefix, LoneLineFeed loneLineFeed,
                    bool lineByLine, std::size_t freeSpace = static_cast<std::size_t>(-1)) {
  MemoryFileSystem files;
  files.addFile("/work/in.txt", source);
  // Written in place, as a device is: what the copy wrote before a failure stays
  // there to be looked at.
  files.addDevice("/work/out.txt");
  files.setFreeSpace(freeSpace);
  OpenFileTable table(files);
  LineReader reader(table, loneLineFeed);
  LineWriter writer(table);
  reader.open("in.txt");
  writer.open("out.txt");
  CopyResult result;
  try {
    if (!lineByLine) {
      copyLines(reader, writer, prefix);
    } else {
      while (!reader.atEnd()) writer.writeLine(prefix, reader.readLine());
    }
  } catch (const RunError& failure) {
    result.failure = failure.code();
    result.failedFile = failure.file();
  }
  table.closeAllFiles();
  result.output = files.content("/work/out.txt").value_or("");
  return result;
}

// Plain lines of every length up to 70, with a lone CR, an LF, a NUL or a 0x1A now and
// then: over three blocks, so that every kind of line end meets a block boundary.
std::string mixedSource() {
  const std::string odd[] = {"\r", "\n", std::string(1, '\0'), "\r\r\n", "\n\r", "\r\n\n"};
  std::string source;
  for (std::size_t i = 0; source.size() < 3 * fileBufferSize + 5000; ++i) {
    source.append(i % 71, static_cast<char>('a' + i % 26));
    source += i % 13 == 0 ? odd[(i / 13) % 6] : "\r\n";
  }
  return source + "last" + "\x1a" + "gone\r\n";
}

// The copy loop writes what a loop of atEnd, readLine and writeLine writes, under
// both line-end rules and with short and long prefixes.
TEST(LineCopyTest, WritesWhatTheLineByLineLoopWrites) {
  const std::string sources[] = {
      "",
      "a\r\nb\r\n",
      "a\r\nb",
      "a\rb\r",
      "a\r\r\nb\n\rc\r\n",
      "a\nb\n",
      std::string("a\0b\r\n\0\r\n", 9),
      "a\x1a"
      "b\r\n",
      "\r\n\r\n\n\n\r\r",
      mixedSource(),
      "a\n" + mixedSource(),
  };
  const std::string prefixes[] = {"", "\x1b[0;31m", std::string(40, 'p') + "m"};
  for (LoneLineFeed rule :
       {LoneLineFeed::ordinary, LoneLineFeed::endsLine, LoneLineFeed::firstLineEnd}) {
    for (const std::string& prefix : prefixes) {
      for (const std::string& source : sources) {
        CopyResult expected = copyFile(source, prefix, rule, true);
        CopyResult copied = copyFile(source, prefix, rule, false);
        EXPECT_EQ(copied.failure, std::nullopt);
        EXPECT_TRUE(copied.output == expected.output)
            << "source of " << source.size() << " bytes, prefix " << prefix.size() << " rule "
            << static_cast<int>(rule);
      }
    }
  }
}

// A line too long to read, or to write behind its prefix, fails with 5 where the
// line-by-line loop fails, on the same file, and the lines before it are kept.
TEST(LineCopyTest, TheTextLimitFailsWith5AtTheSameLine) {
  const std::string prefix = "\x1b[0;31m";
  const std::string before = "kept\r\n";
  struct Row {
    std::string prefix;
    std::size_t length;
    bool fits;
  };
  const Row rows[] = {
      {prefix, 32767 - prefix.size(), true},
      {prefix, 32768 - prefix.size(), false},
      {"", 32766, true},
      {"", 32767, false},
  };
  for (const Row& row : rows) {
    std::string source = before + std::string(row.length, 'y') + "\r\nafter\r\n";
    CopyResult expected = copyFile(source, row.prefix, LoneLineFeed::ordinary, true);
    CopyResult copied = copyFile(source, row.prefix, LoneLineFeed::ordinary, false);
    EXPECT_EQ(copied.failure,
              row.fits ? std::nullopt : std::optional(ErrorCode::illegalFunctionCall))
        << row.length;
    EXPECT_TRUE(copied.output == expected.output) << row.length;
    EXPECT_EQ(copied.failedFile, expected.failedFile) << row.length;
    if (!row.fits) {
      EXPECT_EQ(copied.output, row.prefix + "kept\r\n");
    }
  }
}

// A full medium stops the copy with 61 and leaves an exact prefix of the whole output.
TEST(LineCopyTest, ADiskFullRunLeavesAnExactPrefixOfTheOutput) {
  const std::string source = mixedSource();
  const std::string whole = copyFile(source, "\x1b[0;31m", LoneLineFeed::ordinary, false).output;
  for (std::size_t room : {std::size_t{0}, std::size_t{1000}, fileBufferSize + 7}) {
    CopyResult copied = copyFile(source, "\x1b[0;31m", LoneLineFeed::ordinary, false, room);
    EXPECT_EQ(copied.failure, ErrorCode::diskFull) << room;
    EXPECT_EQ(copied.failedFile, "out.txt") << room;
    EXPECT_TRUE(copied.output == whole.substr(0, room)) << room;
  }
}

}  // namespace
}  // namespace tintwell
