// SPDX-License-Identifier: MIT
#include "convert/open_file_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/probe.h"
#include "core/run_error.h"
#include "support/failure.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::failureOf;

using testing::FileCall;
using testing::MemoryFileSystem;

// Each case keeps the first use open while trying the second; sharing is allowed only when neither
// side writes, so a probe is refused while a writer holds the file but not while a reader does.
TEST(OpenFileTableTest, TheConflictTable) {
  enum Op { read, write, probe };
  struct Case {
    Op first;
    Op second;
    bool conflicts;
  };
  const Case cases[] = {
      {read, read, false}, {read, probe, false}, {read, write, true},
      {write, read, true}, {write, probe, true}, {write, write, true},
  };
  for (const Case& c : cases) {
    MemoryFileSystem files;
    files.addFile("/work/news.txt", "a\r\n");
    OpenFileTable table(files);
    // Both live outside the ifs below, so whichever is opened still holds the file when the second
    // use is tried.
    LineReader reader(table);
    LineWriter writer(table);
    if (c.first == read) reader.open("news.txt");
    if (c.first == write) writer.open("news.txt");
    // The same file by another spelling of its name.
    std::optional<ErrorCode> failure = failureOf([&] {
      if (c.second == read) LineReader(table).open("/work/./x/../news.txt");
      if (c.second == write) LineWriter(table).open("/work/news.txt");
      if (c.second == probe) probeFile(table, "\\work\\news.txt");
    });
    // The enum prints as a number, so "0 then 1" in a failure means read, then write.
    EXPECT_EQ(failure, c.conflicts ? std::optional(ErrorCode::fileAlreadyOpen) : std::nullopt)
        << c.first << " then " << c.second;
  }
}

TEST(OpenFileTableTest, ALinkToAnOpenFileIsTheSameFile) {
  MemoryFileSystem files;
  files.addFile("/work/source.txt", "a\r\n");
  files.addLink("/work/source.txt", "/work/alias.txt");
  OpenFileTable table(files);
  LineReader reader(table);
  reader.open("source.txt");
  EXPECT_EQ(failureOf([&] { LineWriter(table).open("alias.txt"); }), ErrorCode::fileAlreadyOpen);
  // The refusal has to come before the writer touches the file, or the reader would lose its bytes
  // through the other name.
  EXPECT_EQ(files.content("/work/source.txt"), "a\r\n");
}

TEST(OpenFileTableTest, FileNumbersRunOutAfter255AndTheLowestFreeIsTaken) {
  MemoryFileSystem files;
  files.addFile("/work/f.txt", "a\r\n");
  OpenFileTable table(files);
  // Readers may share a file, so one file is enough to use up all the numbers.
  std::vector<LineReader> readers(255, LineReader(table));
  for (LineReader& reader : readers) reader.open("f.txt");
  EXPECT_EQ(table.openCount(), 255);
  EXPECT_EQ(failureOf([&] { LineReader(table).open("f.txt"); }), ErrorCode::badFileNameOrNumber);
  // A probe needs a free number too, even though it would not conflict with the readers.
  EXPECT_EQ(failureOf([&] { probeFile(table, "f.txt"); }), ErrorCode::badFileNameOrNumber);
  // Numbers start at 1, so readers[9] held number 10, now the only free one, and reopening must
  // get it back.
  readers[9].close();
  int before = files.openHandleCount();
  readers[9].open("f.txt");
  EXPECT_EQ(files.openHandleCount(), before + 1);
  EXPECT_TRUE(table.isOpen(10));
  EXPECT_EQ(table.closeAllFiles(), std::nullopt);
  EXPECT_EQ(files.openHandleCount(), 0);
}

}  // namespace
}  // namespace tintwell
