// SPDX-License-Identifier: MIT
#include "convert/probe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

TEST(ProbeTest, PresentAbsentAndTheirFailures) {
  struct Case {
    std::string path;
    std::optional<bool> present;  // nothing: fails with `code`
    ErrorCode code = ErrorCode::illegalFunctionCall;
  };
  const Case cases[] = {
      {"full.txt", true},
      {"eof.txt", true},
      {"readonly.txt", true},
      {"empty.txt", false},
      {"readonly-empty.txt", false},
      {"missing.txt", false},
      {"nodir/missing.txt", std::nullopt, ErrorCode::pathNotFound},
      {"ro/missing.txt", std::nullopt, ErrorCode::pathFileAccessError},
      {"ro/inside.txt", true},
      {"crowded/missing.txt", std::nullopt, ErrorCode::tooManyFiles},
      {"sub", std::nullopt, ErrorCode::pathFileAccessError},
      {"", std::nullopt, ErrorCode::badFileNameOrNumber},
      {"a*.txt", std::nullopt, ErrorCode::badFileName},
  };
  for (const Case& c : cases) {
    MemoryFileSystem files;
    files.addFile("/work/full.txt", "x");
    files.addFile("/work/eof.txt", "\x1a");
    files.addFile("/work/readonly.txt", "text");
    files.makeReadOnly("/work/readonly.txt");
    files.addFile("/work/empty.txt", "");
    files.addFile("/work/readonly-empty.txt", "");
    files.makeReadOnly("/work/readonly-empty.txt");
    files.addFile("/work/ro/inside.txt", "y");
    files.makeReadOnly("/work/ro");
    files.markDirectoryFull("/work/crowded");
    files.makeDirectory("/work/sub");
    OpenFileTable table(files);
    bool present = false;
    std::optional<ErrorCode> failure = failureOf([&] { present = probeFile(table, c.path); });
    if (c.present) {
      EXPECT_EQ(failure, std::nullopt) << c.path;
      EXPECT_EQ(present, *c.present) << c.path;
    } else {
      EXPECT_EQ(failure, c.code) << c.path;
    }
    EXPECT_EQ(table.openCount(), 0) << c.path;
    EXPECT_FALSE(files.exists("/work/missing.txt"));
    EXPECT_EQ(files.content("/work/empty.txt"), "");
    EXPECT_EQ(files.content("/work/readonly.txt"), "text");
  }
}

TEST(ProbeTest, AFileBeingReadCanBeProbed) {
  MemoryFileSystem files;
  files.addFile("/work/tintwell.cfg", "a b c\r\n");
  OpenFileTable table(files);
  LineReader reader(table);
  reader.open("tintwell.cfg");
  EXPECT_TRUE(probeFile(table, "tintwell.cfg"));
}

// The mapping itself is tested on its own: this is the probe's use of it.
TEST(ProbeTest, AFaultGivesTheCodeOfAnOpenForUpdateAndHoldsNoEntry) {
  MemoryFileSystem files;
  files.injectFault("/work/x.txt", FileCall::status, 1, FileFault::other);
  OpenFileTable table(files);
  EXPECT_EQ(failureOf([&] { probeFile(table, "x.txt"); }), updateOpenFailureCode(FileFault::other));
  EXPECT_EQ(table.openCount(), 0);
}

// The probe opens a source with bytes in it: that open tells whether it may be read,
// and is the reader's; one that no reader takes is closed all the same.
TEST(ProbeTest, TheProbesOpenIsTheReadersAndIsNeverLeftOpen) {
  MemoryFileSystem files;
  files.addFile("/work/news.txt", "news\r\n");
  files.addFile("/work/other.txt", "other\r\n");
  OpenFileTable table(files);
  ASSERT_TRUE(probeFile(table, "news.txt"));
  LineReader reader(table);
  reader.open("news.txt");
  EXPECT_EQ(reader.readLine(), "news");
  reader.close();
  EXPECT_EQ(files.callCount("/work/news.txt", FileCall::open), 1);
  EXPECT_EQ(files.openHandleCount(), 0);

  // Taken by no reader: the next probe, or the end of the run, closes it.
  ASSERT_TRUE(probeFile(table, "news.txt"));
  ASSERT_TRUE(probeFile(table, "other.txt"));
  EXPECT_EQ(files.openHandleCount(), 1);
  reader.open("news.txt");
  EXPECT_EQ(files.openHandleCount(), 1);
  EXPECT_EQ(table.closeAllFiles(), std::nullopt);
  EXPECT_EQ(files.openHandleCount(), 0);
}

// A source that may be written but not read is there for an open for update: the
// reader's open then meets the refusal the probe's met.
TEST(ProbeTest, AWriteOnlySourceIsPresentAndItsReaderIsRefused) {
  MemoryFileSystem files;
  files.addFile("/work/news.txt", "news\r\n");
  files.makeWriteOnly("/work/news.txt");
  OpenFileTable table(files);
  EXPECT_TRUE(probeFile(table, "news.txt"));
  LineReader reader(table);
  EXPECT_EQ(failureOf([&] { reader.open("news.txt"); }),
            readOpenFailureCode(FileFault::accessDenied));
  EXPECT_EQ(table.openCount(), 0);
  EXPECT_EQ(files.openHandleCount(), 0);
}

TEST(ProbeTest, AWriteProtectedMediumRefusesANewFileWith70) {
  MemoryFileSystem files;
  files.writeProtectMedium();
  OpenFileTable table(files);
  EXPECT_EQ(failureOf([&] { probeFile(table, "new.txt"); }), ErrorCode::permissionDenied);
}

}  // namespace
}  // namespace tintwell
