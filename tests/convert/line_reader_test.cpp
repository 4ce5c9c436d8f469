// SPDX-License-Identifier: MIT
#include "convert/line_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "convert/file_block.h"
#include "convert/file_fault_codes.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"
#include "support/failure.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::failureOf;

using testing::FileCall;
using testing::MemoryFileSystem;

std::vector<std::string> readAllLines(OpenFileTable& table, const std::string& path,
                                      LoneLineFeed loneLineFeed = LoneLineFeed::ordinary) {
  LineReader reader(table, loneLineFeed);
  reader.open(path);
  std::vector<std::string> lines;
  while (!reader.atEnd()) lines.push_back(reader.readLine());
  reader.close();
  return lines;
}

struct ReadingCase {
  std::string content;
  std::vector<std::string> lines;
};

const std::vector<ReadingCase> readingCases = {
    {"", {}},
    {"\x1a"
     "abc\r\n",
     {}},
    {"a\r\nb\r\n", {"a", "b"}},
    {"a\r\nb", {"a", "b"}},
    {"a\r", {"a"}},
    {"a\r\r\n", {"a", ""}},
    {"a\r\n\r\n", {"a", ""}},
    {"a\nb\r\n", {"a\nb"}},
    {"a\nb\n", {"a\nb\n"}},
    {"a\n\rb\r\n", {"a\n\rb"}},
    {std::string("a\n\0\rb", 5), {"a\n", "b"}},
    {std::string("a\0b\r\n", 5), {"ab"}},
    {"a\x1a"
     "b\r\n",
     {"a"}},
    {std::string("\0", 1), {""}},
    {"a\n\n\rb\r", {"a\n\n\rb"}},
    {"\r\n\r\n", {"", ""}},
    {std::string("\xff\x1b[2J\x80\r\n", 8), {"\xff\x1b[2J\x80"}},
};

TEST(LineReaderTest, ReadsLinesByTheLineEndRules) {
  for (const ReadingCase& c : readingCases) {
    MemoryFileSystem files;
    files.addFile("/work/f.txt", c.content);
    OpenFileTable table(files);
    EXPECT_EQ(readAllLines(table, "f.txt"), c.lines) << "content: " << c.content;
    EXPECT_EQ(table.openCount(), 0);
  }
}

// Linux text: a lone LF ends a line like CR LF and a lone CR do, and CR LF stays one.
TEST(LineReaderTest, ALoneLineFeedEndsTheLineWhenAsked) {
  const std::vector<ReadingCase> cases = {
      {"a\nb\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\n", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\n", {""}},
      {std::string("a\0\nb\x1a\n", 7), {"a", "b"}},
      // A long line.
      {std::string(600, 'x') + "\nend\n", {std::string(600, 'x'), "end"}},
  };
  for (const ReadingCase& c : cases) {
    MemoryFileSystem files;
    files.addFile("/work/f.txt", c.content);
    OpenFileTable table(files);
    EXPECT_EQ(readAllLines(table, "f.txt", LoneLineFeed::endsLine), c.lines)
        << "content: " << c.content;
  }
}

// Without --lf, the first line end tells what the file is: an LF before any CR
// makes it LF text; after a CR first, a lone LF stays a byte of its line.
TEST(LineReaderTest, TheFirstLineEndDecidesWhatALoneLineFeedIs) {
  struct Case {
    std::string content;
    std::vector<std::string> lines;
    std::size_t firstRead = 0;  // a first read that delivers only these bytes
  };
  const std::vector<Case> cases = {
      {"a\nb\n", {"a", "b"}},
      {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\nb\nc\r\n", {"a", "b\nc"}},
      {"a\rb\nc", {"a", "b\nc"}},
      {"a\n\rb\r", {"a", "", "b"}},
      {std::string("\0a\0\nb", 6), {"a", "b"}},
      {"no line end", {"no line end"}},
      {"a\x1a\nb\n", {"a"}},
      {"", {}},
      // The first line end lies beyond the first block the reader was given.
      {"abcdef\ng\n", {"abcdef", "g"}, 3},
      {"abcdef\rg\nh\r", {"abcdef", "g\nh"}, 3},
  };
  for (const Case& c : cases) {
    MemoryFileSystem files;
    files.addFile("/work/f.txt", c.content);
    if (c.firstRead > 0)
      files.injectFault("/work/f.txt", FileCall::read, 1, FileFault::none, c.firstRead);
    OpenFileTable table(files);
    EXPECT_EQ(readAllLines(table, "f.txt", LoneLineFeed::firstLineEnd), c.lines)
        << "content: " << c.content;
  }
}

// Plain lines of 98 bytes and CR LF, then a line of x bytes that ends exactly at
// `size`: the byte after it is the `size`-th of the file.
std::string linesUpTo(std::size_t size, std::vector<std::string>& lines) {
  const std::string filler(98, 'f');
  std::string content;
  while (content.size() + 2 * (filler.size() + 2) < size) {
    content += filler + "\r\n";
    lines.push_back(filler);
  }
  lines.push_back(std::string(size - content.size(), 'x'));
  return content + lines.back();
}

// Line ends and 0x1A met exactly at the refills of the read block must read as
// anywhere else.
TEST(LineReaderTest, LineEndsAcrossBufferRefills) {
  const std::string rests[] = {"\r\nnext\r\n", "\rnext", "\r\rnext", "\n\ry\r\n",
                               "\x1a"
                               "after"};
  for (std::size_t at : {fileBufferSize - 2, fileBufferSize - 1, fileBufferSize, fileBufferSize + 1,
                         2 * fileBufferSize - 1}) {
    for (const std::string& rest : rests) {
      std::vector<std::string> expected;
      std::string content = linesUpTo(at, expected) + rest;
      if (rest == "\r\rnext") expected.push_back("");
      if (rest[0] == '\r') expected.push_back("next");
      if (rest[0] == '\n') expected.back() += "\n\ry";
      MemoryFileSystem files;
      files.addFile("/work/f.txt", content);
      OpenFileTable table(files);
      EXPECT_EQ(readAllLines(table, "f.txt"), expected) << at << " " << rest;
    }
  }
}

TEST(LineReaderTest, ReadingPastTheEndFailsWith62AndTheEndStays) {
  MemoryFileSystem files;
  files.addFile("/work/f.txt", "a\x1a\r\nb\r\n");
  OpenFileTable table(files);
  LineReader reader(table);
  reader.open("f.txt");
  EXPECT_EQ(reader.readLine(), "a");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(failureOf([&] { reader.readLine(); }), ErrorCode::inputPastEndOfFile);
}

TEST(LineReaderTest, ALineOf32767BytesOrMoreFailsWith5) {
  for (std::size_t length : {32766u, 32767u, 100000u}) {
    MemoryFileSystem files;
    files.addFile("/work/f.txt", std::string(length, 'y') + "\r\n");
    OpenFileTable table(files);
    LineReader reader(table);
    reader.open("f.txt");
    if (length < 32767) {
      EXPECT_EQ(reader.readLine().size(), length);
    } else {
      EXPECT_EQ(failureOf([&] { reader.readLine(); }), ErrorCode::illegalFunctionCall) << length;
    }
  }
}

// The mapping itself is tested on its own: this is the reader's use of it.
TEST(LineReaderTest, AnOpenFailureGivesTheReadingCodeAndHoldsNoEntry) {
  MemoryFileSystem files;
  files.addFile("/work/f.txt", "a\r\n");
  files.injectFault("/work/f.txt", FileCall::open, 1, FileFault::other);
  OpenFileTable table(files);
  LineReader reader(table);
  EXPECT_EQ(failureOf([&] { reader.open("f.txt"); }), readOpenFailureCode(FileFault::other));
  EXPECT_EQ(table.openCount(), 0);
}

TEST(LineReaderTest, TheFileSystemsOwnAnswersForMissingFilesAndDirectories) {
  MemoryFileSystem files;
  files.makeDirectory("/work/sub");
  OpenFileTable table(files);
  LineReader reader(table);
  EXPECT_EQ(failureOf([&] { reader.open("gone.txt"); }), ErrorCode::fileNotFound);
  EXPECT_EQ(failureOf([&] { reader.open("nodir/a.txt"); }), ErrorCode::pathNotFound);
  EXPECT_EQ(failureOf([&] { reader.open("sub"); }), ErrorCode::pathFileAccessError);
}

TEST(LineReaderTest, AReadFaultIsRaisedAndTheFileStaysOpenUntilCloseAll) {
  MemoryFileSystem files;
  files.addFile("/work/f.txt", std::string(600, 'a'));
  files.injectFault("/work/f.txt", FileCall::read, 2, FileFault::other);
  OpenFileTable table(files);
  LineReader reader(table);
  reader.open("f.txt");
  EXPECT_EQ(failureOf([&] { reader.readLine(); }), transferFailureCode(FileFault::other));
  EXPECT_EQ(table.openCount(), 1);
  EXPECT_EQ(table.closeAllFiles(), std::nullopt);
  EXPECT_EQ(files.openHandleCount(), 0);
}

TEST(LineReaderTest, ReadsThePlatformInWholeBlocks) {
  MemoryFileSystem files;
  std::vector<std::string> lines;
  files.addFile("/work/f.txt", linesUpTo(3 * fileBufferSize + 10, lines));
  OpenFileTable table(files);
  EXPECT_EQ(readAllLines(table, "f.txt"), lines);
  EXPECT_EQ(files.callCount("/work/f.txt", FileCall::read), 5);  // 4 blocks and the end
}

// A read that gives less than it asked and brings the bytes up to the size the open
// told is the file's end: no read is made to hear it. A file that grew since its
// open, one whose size is unknown or a block filled whole is read until a read gives
// nothing.
TEST(LineReaderTest, AShortReadThatReachesTheSizeAtTheOpenEndsTheFile) {
  struct Case {
    std::size_t bytes;
    std::optional<std::int64_t> sizeAtOpen;
    int reads;
  };
  const std::int64_t whole = static_cast<std::int64_t>(fileBufferSize);
  const Case cases[] = {
      {10, 10, 1},
      {10, 4, 2},
      {10, std::nullopt, 2},
      {fileBufferSize, whole, 2},
      {fileBufferSize + 10, whole + 10, 2},
  };
  for (const Case& c : cases) {
    MemoryFileSystem files;
    files.addFile("/work/f.txt", std::string(c.bytes, 'x'));
    const OpenResult opened = files.openForReading("/work/f.txt");
    ReadBlock block(files, opened.handle, makeFileBuffer(), c.sizeAtOpen);
    std::size_t taken = 0;
    while (!block.ended()) {
      ASSERT_EQ(block.refill(), FileFault::none);
      taken += static_cast<std::size_t>(block.end() - block.begin());
      block.consume(block.end());
    }
    EXPECT_EQ(taken, c.bytes) << c.bytes;
    EXPECT_EQ(files.callCount("/work/f.txt", FileCall::read), c.reads) << c.bytes;
  }
}

}  // namespace
}  // namespace tintwell
