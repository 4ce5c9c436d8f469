// SPDX-License-Identifier: MIT
#include "convert/entry_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "convert/line_reader.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::MemoryFileSystem;

// Every problem a conversion would meet, found without writing or making anything.
TEST(EntryCheckTest, FindsWhatTheConversionWouldMeetAndTouchesNothing) {
  struct Row {
    const char* what;
    BulletinEntry entry;
    std::function<void(MemoryFileSystem&)> setUp;
    ConversionOutcome outcome;
    std::optional<ErrorCode> code;
    std::string file;  // the file the failure names
  };
  const auto none = [](MemoryFileSystem&) {};
  const Row rows[] = {
      {"a good entry",
       {"in.txt", "out.ans", "red", ""},
       none,
       ConversionOutcome::converted,
       {},
       ""},
      {"a good entry over an old output",
       {"in.txt", "old.ans", "red", "5;44"},
       none,
       ConversionOutcome::converted,
       {},
       ""},
      {"a device as the output",
       {"in.txt", "dev.ans", "red", ""},
       [](MemoryFileSystem& f) { f.addDevice("/work/dev.ans"); },
       ConversionOutcome::converted,
       {},
       ""},
      {"a bad foreground",
       {"in.txt", "out.ans", "Red", ""},
       none,
       ConversionOutcome::colourRejected,
       {},
       ""},
      {"a bad background",
       {"in.txt", "out.ans", "red", "Blue"},
       none,
       ConversionOutcome::backgroundRejected,
       {},
       ""},
      {"a missing source",
       {"none.txt", "out.ans", "red", ""},
       none,
       ConversionOutcome::sourceMissing,
       {},
       ""},
      {"an empty source",
       {"empty.txt", "out.ans", "red", ""},
       none,
       ConversionOutcome::sourceMissing,
       {},
       ""},
      {"a source in a missing folder",
       {"no/in.txt", "out.ans", "red", ""},
       none,
       ConversionOutcome::converted,
       ErrorCode::pathNotFound,
       "no/in.txt"},
      {"an unreadable source",
       {"in.txt", "out.ans", "red", ""},
       [](MemoryFileSystem& f) {
         f.injectFault("/work/in.txt", testing::FileCall::open, 1, FileFault::accessDenied);
       },
       ConversionOutcome::converted,
       ErrorCode::pathFileAccessError,
       "in.txt"},
      {"a bad output name",
       {"in.txt", "out.old.ans", "red", ""},
       none,
       ConversionOutcome::converted,
       ErrorCode::badFileName,
       "out.old.ans"},
      {"the output is the source",
       {"in.txt", "in.txt", "red", ""},
       none,
       ConversionOutcome::converted,
       ErrorCode::fileAlreadyOpen,
       "in.txt"},
      {"the output is the configuration",
       {"in.txt", "tintwell.cfg", "red", ""},
       none,
       ConversionOutcome::converted,
       ErrorCode::fileAlreadyOpen,
       "tintwell.cfg"},
      {"the output's folder is missing",
       {"in.txt", "no/out.ans", "red", ""},
       none,
       ConversionOutcome::converted,
       ErrorCode::pathNotFound,
       "no/out.ans"},
      {"a read-only output",
       {"in.txt", "old.ans", "red", ""},
       [](MemoryFileSystem& f) { f.makeReadOnly("/work/old.ans"); },
       ConversionOutcome::converted,
       ErrorCode::pathFileAccessError,
       "old.ans"},
      {"a new output in a full folder",
       {"in.txt", "full/out.ans", "red", ""},
       [](MemoryFileSystem& f) { f.markDirectoryFull("/work/full"); },
       ConversionOutcome::converted,
       ErrorCode::tooManyFiles,
       "full/out.ans"},
      {"an old output in a read-only folder",
       {"in.txt", "ro/old.ans", "red", ""},
       [](MemoryFileSystem& f) {
         f.addFile("/work/ro/old.ans", "old");
         f.makeReadOnly("/work/ro");
       },
       ConversionOutcome::converted,
       {},
       ""},
      {"a foreground too short for its background",
       {"in.txt", "out.ans", "xm", "blue"},
       none,
       ConversionOutcome::converted,
       ErrorCode::illegalFunctionCall,
       ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    MemoryFileSystem files;
    files.addFile("/work/tintwell.cfg", "the configuration");
    files.addFile("/work/in.txt", "Hi\r\n");
    files.addFile("/work/empty.txt", "");
    files.addFile("/work/old.ans", "old");
    row.setUp(files);
    std::map<std::string, std::optional<std::string>> before;
    for (const std::string& path : files.filePaths()) before[path] = files.content(path);
    OpenFileTable table(files);
    LineReader configuration(table);
    configuration.open("tintwell.cfg");
    try {
      EXPECT_EQ(checkBulletin(row.entry, table), row.outcome);
      EXPECT_FALSE(row.code);
      EXPECT_EQ(table.openCount(), 1);
    } catch (const RunError& failure) {
      EXPECT_EQ(failure.code(), row.code);
      EXPECT_EQ(failure.file(), row.file);
    }
    table.closeAllFiles();
    std::map<std::string, std::optional<std::string>> after;
    for (const std::string& path : files.filePaths()) after[path] = files.content(path);
    EXPECT_EQ(after, before);
  }
}

}  // namespace
}  // namespace tintwell
