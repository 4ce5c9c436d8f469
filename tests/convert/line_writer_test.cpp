// SPDX-License-Identifier: MIT
#include "convert/line_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "convert/file_fault_codes.h"
#include "convert/line_reader.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"
#include "support/failure.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::failureOf;

using testing::FileCall;
using testing::MemoryFileSystem;

TEST(LineWriterTest, WritesEveryLineWithCrLfAndBytesUnchanged) {
  MemoryFileSystem files;
  OpenFileTable table(files);
  LineWriter writer(table);
  writer.open("out.txt");
  writer.writeLine("\x1b[31m", "red");
  writer.writeLine("");
  writer.writeLine(std::string("\x1a\0\n", 3));
  writer.close();
  EXPECT_EQ(files.content("/work/out.txt"), std::string("\x1b[31mred\r\n\r\n\x1a\0\n\r\n", 17));
  EXPECT_EQ(table.openCount(), 0);
}

// Until the writer closes, the output is what it was: its new bytes are in a
// temporary file beside it, which then takes its name.
TEST(LineWriterTest, AReplacedOutputKeepsItsOldContentUntilTheClose) {
  MemoryFileSystem files;
  files.addFile("/work/out.txt", "old content\r\n");
  OpenFileTable table(files);
  LineWriter writer(table);
  writer.open("out.txt");
  const std::string longLine(30000, 'z');
  std::string expected;
  while (expected.size() <= fileBufferSize) {
    writer.writeLine(longLine);
    expected += longLine + "\r\n";
  }
  EXPECT_EQ(files.content("/work/out.txt"), "old content\r\n");
  writer.close();
  EXPECT_EQ(files.content("/work/out.txt"), expected);
  EXPECT_EQ(files.callCount("/work/out.txt", FileCall::truncate), 0);

  // Closed without a line: empty, whatever it held before.
  LineWriter unwritten(table);
  unwritten.open("out.txt");
  unwritten.close();
  EXPECT_EQ(files.content("/work/out.txt"), "");
  EXPECT_EQ(files.filePaths(), std::vector<std::string>{"/work/out.txt"});
}

// An output in a folder that takes no new file is written in place, and keeps its
// old content until the writer's close, past every write-out.
TEST(LineWriterTest, AnOutputWrittenInPlaceKeepsItsOldContentUntilTheClose) {
  MemoryFileSystem files;
  files.addFile("/work/out.txt", "old content\r\n");
  files.markDirectoryFull("/work");
  OpenFileTable table(files);
  LineWriter writer(table);
  writer.open("out.txt");
  writer.writeLine("short");
  EXPECT_EQ(files.content("/work/out.txt"), "old content\r\n") << "nothing written out yet";
  const std::string longLine(30000, 'z');
  std::string expected = "short\r\n";
  while (expected.size() <= fileBufferSize) {
    writer.writeLine(longLine);
    expected += longLine + "\r\n";
  }
  EXPECT_EQ(files.content("/work/out.txt"), "old content\r\n");
  writer.close();
  EXPECT_EQ(files.content("/work/out.txt"), expected);

  LineWriter unwritten(table);
  unwritten.open("out.txt");
  unwritten.close();
  EXPECT_EQ(files.content("/work/out.txt"), "");
}

// The bytes are the same whatever sizes the lines (prefix and text) have; the platform
// is handed whole blocks, and the rest at close.
TEST(LineWriterTest, WrittenOutInWholeBlocks) {
  MemoryFileSystem files;
  OpenFileTable table(files);
  LineWriter writer(table);
  writer.open("out.txt");
  std::string expected;
  const std::size_t sizes[] = {3, 505, 0, 509, 2000, 1, 30000, 511, 512, 7, 32767};
  for (int round = 0; expected.size() < 2 * fileBufferSize + 1000; ++round) {
    for (std::size_t size : sizes) {
      std::string prefix(size % 5, 'p');
      std::string text(size - prefix.size(), static_cast<char>('a' + (size + round) % 26));
      writer.writeLine(prefix, text);
      expected += prefix + text + "\r\n";
    }
  }
  writer.close();
  EXPECT_EQ(files.content("/work/out.txt"), expected);
  // The writes went to the file under its temporary name.
  std::vector<std::size_t> writes = files.writeSizes("/work/out.txt");
  ASSERT_EQ(writes.size(), 3u);
  EXPECT_EQ(writes[0], fileBufferSize);
  EXPECT_EQ(writes[1], fileBufferSize);
}

TEST(LineWriterTest, TextsLongerThan32767BytesFailWith5) {
  MemoryFileSystem files;
  OpenFileTable table(files);
  LineWriter writer(table);
  writer.open("out.txt");
  writer.writeLine(std::string(32000, 'a'), std::string(767, 'b'));
  EXPECT_EQ(failureOf([&] { writer.writeLine(std::string(32000, 'a'), std::string(768, 'b')); }),
            ErrorCode::illegalFunctionCall);
  writer.close();
  EXPECT_EQ(files.content("/work/out.txt")->size(), 32769u);
}

// The mapping itself is tested on its own: this is the writer's use of it.
TEST(LineWriterTest, AnOpenFailureGivesTheWritingCodeAndHoldsNoEntry) {
  MemoryFileSystem files;
  files.addDevice("/work/out.txt");
  files.injectFault("/work/out.txt", FileCall::open, 1, FileFault::other);
  OpenFileTable table(files);
  LineWriter writer(table);
  EXPECT_EQ(failureOf([&] { writer.open("out.txt"); }), writeOpenFailureCode(FileFault::other));
  EXPECT_EQ(table.openCount(), 0);
}

TEST(LineWriterTest, RefusalsOfTheFileSystem) {
  MemoryFileSystem files;
  files.addFile("/work/locked.txt", "keep");
  files.makeReadOnly("/work/locked.txt");
  files.markDirectoryFull("/work/full");
  files.makeDirectory("/work/ro");
  files.makeReadOnly("/work/ro");
  OpenFileTable table(files);
  LineWriter writer(table);
  EXPECT_EQ(failureOf([&] { writer.open("locked.txt"); }), ErrorCode::pathFileAccessError);
  EXPECT_EQ(failureOf([&] { writer.open("full/new.txt"); }), ErrorCode::tooManyFiles);
  EXPECT_EQ(failureOf([&] { writer.open("ro/new.txt"); }), ErrorCode::pathFileAccessError);
  EXPECT_EQ(failureOf([&] { writer.open("nodir/new.txt"); }), ErrorCode::pathNotFound);
  EXPECT_EQ(failureOf([&] { writer.open("full"); }), ErrorCode::pathFileAccessError);
  EXPECT_EQ(files.content("/work/locked.txt"), "keep");
}

// A full disk: a replaced output stays as it was (missing, if it was) and the
// temporary file goes; a device written in place keeps what it took.
TEST(LineWriterTest, AShortWriteFailsWith61AndClosesTheFile) {
  struct Case {
    const char* name;
    std::function<void(MemoryFileSystem&)> setUp;
    std::optional<std::string> after;  // empty: the bytes the medium took
  };
  const Case cases[] = {
      {"a new output", [](MemoryFileSystem&) {}, std::nullopt},
      {"an existing output", [](MemoryFileSystem& f) { f.addFile("/work/out.txt", "old"); }, "old"},
      {"a device", [](MemoryFileSystem& f) { f.addDevice("/work/out.txt"); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    c.setUp(files);
    files.setFreeSpace(fileBufferSize - 300);
    OpenFileTable table(files);
    LineWriter writer(table);
    writer.open("out.txt");
    std::string line(30000, 'x');
    std::optional<ErrorCode> code = failureOf([&] {
      for (std::size_t i = 0; i < 2 * fileBufferSize / line.size(); ++i) writer.writeLine(line);
    });
    EXPECT_EQ(code, ErrorCode::diskFull);
    EXPECT_EQ(table.openCount(), 0);
    EXPECT_EQ(files.openHandleCount(), 0);
    if (c.after && c.after->empty()) {
      EXPECT_EQ(files.content("/work/out.txt")->size(), fileBufferSize - 300);
    } else {
      EXPECT_EQ(files.content("/work/out.txt"), c.after);
    }
    EXPECT_EQ(files.filePaths().size(), c.after ? 1u : 0u);
    EXPECT_EQ(table.closeAllFiles(), std::nullopt);
  }
}

// A writer whose file a short write closed holds a stale claim: a file opened later
// under the same number is out of its reach.
TEST(LineWriterTest, AWriterClosedByAShortWriteNeverReachesTheNextFileOfItsNumber) {
  MemoryFileSystem files;
  files.setFreeSpace(fileBufferSize - 300);
  OpenFileTable table(files);
  LineWriter writer(table);
  writer.open("out.txt");
  const std::string line(30000, 'x');
  EXPECT_EQ(failureOf([&] {
              for (std::size_t i = 0; i < 2 * fileBufferSize / line.size(); ++i)
                writer.writeLine(line);
            }),
            ErrorCode::diskFull);
  files.setFreeSpace(1 << 30);
  LineWriter next(table);
  next.open("next.txt");
  ASSERT_TRUE(table.isOpen(1));
  EXPECT_EQ(failureOf([&] { writer.writeLine("stray"); }), ErrorCode::badFileNameOrNumber);
  writer.close();
  EXPECT_TRUE(table.isOpen(1));
  next.writeLine("own");
  next.close();
  EXPECT_EQ(files.content("/work/next.txt"), "own\r\n");
}

// Device failures leave the file open; closeAllFiles closes it without the failed
// block (written in place) or drops it with its temporary file (replaced).
TEST(LineWriterTest, AWriteFaultKeepsTheFileOpenAndTheBlockIsNotWrittenAgain) {
  for (bool inPlace : {true, false}) {
    SCOPED_TRACE(inPlace ? "in place" : "replaced");
    MemoryFileSystem files;
    if (inPlace) {
      files.addDevice("/work/out.txt");
      files.injectFault("/work/out.txt", FileCall::write, 2, FileFault::other);
    } else {
      files.addFile("/work/out.txt", "old");
      files.injectFault("/work/.tintwell-1", FileCall::write, 2, FileFault::other);
    }
    OpenFileTable table(files);
    LineWriter writer(table);
    writer.open("out.txt");
    std::optional<ErrorCode> code = failureOf([&] {
      for (int i = 0; i < 80; ++i) writer.writeLine(std::string(30000, 'a' + i % 26));
    });
    EXPECT_EQ(code, transferFailureCode(FileFault::other));
    EXPECT_EQ(table.openCount(), 1);
    EXPECT_EQ(table.closeAllFiles(), std::nullopt);
    if (inPlace) {
      EXPECT_EQ(files.content("/work/out.txt")->size(), fileBufferSize) << "only the first block";
    } else {
      EXPECT_EQ(files.content("/work/out.txt"), "old");
      EXPECT_EQ(files.filePaths().size(), 1u);
    }
    EXPECT_EQ(files.openHandleCount(), 0);
  }
}

TEST(LineWriterTest, FailuresAtCloseFreeTheEntryBeforeRaising) {
  MemoryFileSystem files;
  files.addDevice("/work/a.txt");
  files.addDevice("/work/b.txt");
  files.injectFault("/work/a.txt", FileCall::close, 1, FileFault::deviceError);
  files.injectFault("/work/b.txt", FileCall::truncate, 1, FileFault::writeProtected);
  OpenFileTable table(files);
  LineWriter a(table), b(table);
  a.open("a.txt");
  a.writeLine("x");
  EXPECT_EQ(failureOf([&] { a.close(); }), ErrorCode::deviceIoError);
  EXPECT_EQ(table.openCount(), 0);
  b.open("b.txt");
  EXPECT_EQ(failureOf([&] { b.close(); }), ErrorCode::permissionDenied);
  EXPECT_EQ(table.openCount(), 0);
  a.close();  // closing a closed writer does nothing
}

// What a run leaves open: a writer in place writes out its held lines, a writer that
// replaces its output leaves the output as it was.
TEST(LineWriterTest, CloseAllWritesOutHeldLinesInPlaceAndReportsTheFirstFailure) {
  MemoryFileSystem files;
  files.addDevice("/work/a.txt");
  files.addDevice("/work/b.txt");
  files.addDevice("/work/c.txt");
  files.addFile("/work/d.txt", "old");
  files.injectFault("/work/b.txt", FileCall::close, 1, FileFault::mediaError);
  files.injectFault("/work/c.txt", FileCall::close, 1, FileFault::deviceError);
  OpenFileTable table(files);
  {
    LineWriter a(table), b(table), c(table), d(table), e(table);
    a.open("a.txt");
    a.writeLine("kept");
    b.open("b.txt");
    c.open("c.txt");
    d.open("d.txt");
    d.writeLine("dropped");
    e.open("e.txt");
    e.writeLine("dropped");
  }  // an early end drops the writers, not their files
  EXPECT_EQ(table.openCount(), 5);
  EXPECT_EQ(table.closeAllFiles(), ErrorCode::diskMediaError);
  EXPECT_EQ(table.openCount(), 0);
  EXPECT_EQ(files.content("/work/a.txt"), "kept\r\n");
  EXPECT_EQ(files.content("/work/d.txt"), "old");
  EXPECT_FALSE(files.exists("/work/e.txt"));
  EXPECT_EQ(files.filePaths().size(), 4u) << "no temporary file left";
  EXPECT_EQ(files.openHandleCount(), 0);
}

}  // namespace
}  // namespace tintwell
