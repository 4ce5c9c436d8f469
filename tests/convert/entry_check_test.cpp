// SPDX-License-Identifier: MIT
#include "convert/entry_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "convert/converter.h"
#include "convert/line_reader.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::MemoryFileSystem;

// What --check does with an entry: the check before anything is written, then the
// rest of what writing it would meet.
EntryCheck checkWithoutWriting(BulletinEntry entry, OpenFileTable& table) {
  EntryCheck check = checkBulletin(entry, table);
  // The rehearsal reports what it finds by throwing a RunError, so a ready result is returned only
  // when it has passed too. An entry that already failed the check is not rehearsed.
  if (check == EntryCheck::ready) rehearseBulletin(entry, table);
  return check;
}

// Every problem a conversion would meet, found without writing or making anything.
TEST(EntryCheckTest, FindsWhatTheConversionWouldMeetAndTouchesNothing) {
  // A row ends in one of two ways. Without a code, the outcome is compared; with one, a RunError
  // is expected, and the outcome in that row is never looked at because the call does not return.
  struct Row {
    const char* what;
    BulletinEntry entry;
    // Runs after the common files are made and before the snapshot, so its own files belong to the
    // expected state.
    std::function<void(MemoryFileSystem&)> setUp;
    EntryCheck outcome;
    std::optional<ErrorCode> code;
    std::string file;  // the file the failure names
  };
  const auto none = [](MemoryFileSystem&) {};
  // Similar rows differ on purpose. A source missing from an existing folder is an outcome, but
  // one in a missing folder is a pathNotFound failure. A new output in a full folder fails, while
  // an old one in a read-only folder is accepted.
  const Row rows[] = {
      {"a good entry", {"in.txt", "out.ans", "red", ""}, none, EntryCheck::ready, {}, ""},
      {"a good entry over an old output",
       {"in.txt", "old.ans", "red", "5;44"},
       none,
       EntryCheck::ready,
       {},
       ""},
      {"a device as the output",
       {"in.txt", "dev.ans", "red", ""},
       [](MemoryFileSystem& f) { f.addDevice("/work/dev.ans"); },
       EntryCheck::ready,
       {},
       ""},
      {"a bad foreground",
       {"in.txt", "out.ans", "Red", ""},
       none,
       EntryCheck::colourRejected,
       {},
       ""},
      {"a bad background",
       {"in.txt", "out.ans", "red", "Blue"},
       none,
       EntryCheck::backgroundRejected,
       {},
       ""},
      {"a missing source",
       {"none.txt", "out.ans", "red", ""},
       none,
       EntryCheck::sourceMissing,
       {},
       ""},
      {"an empty source",
       {"empty.txt", "out.ans", "red", ""},
       none,
       EntryCheck::sourceMissing,
       {},
       ""},
      {"a source in a missing folder",
       {"no/in.txt", "out.ans", "red", ""},
       none,
       EntryCheck::ready,
       ErrorCode::pathNotFound,
       "no/in.txt"},
      {"an unreadable source",
       {"in.txt", "out.ans", "red", ""},
       [](MemoryFileSystem& f) {
         // The fault is on the open call, so it is met only if the source is really opened, as a
         // conversion would do.
         f.injectFault("/work/in.txt", testing::FileCall::open, 1, FileFault::accessDenied);
       },
       EntryCheck::ready,
       ErrorCode::pathFileAccessError,
       "in.txt"},
      {"a bad output name",
       {"in.txt", "out.old.ans", "red", ""},
       none,
       EntryCheck::ready,
       ErrorCode::badFileName,
       "out.old.ans"},
      {"the output is the source",
       {"in.txt", "in.txt", "red", ""},
       none,
       EntryCheck::ready,
       ErrorCode::fileAlreadyOpen,
       "in.txt"},
      {"the output is the configuration",
       {"in.txt", "tintwell.cfg", "red", ""},
       none,
       EntryCheck::ready,
       ErrorCode::fileAlreadyOpen,
       "tintwell.cfg"},
      {"the output's folder is missing",
       {"in.txt", "no/out.ans", "red", ""},
       none,
       EntryCheck::ready,
       ErrorCode::pathNotFound,
       "no/out.ans"},
      {"a read-only output",
       {"in.txt", "old.ans", "red", ""},
       [](MemoryFileSystem& f) { f.makeReadOnly("/work/old.ans"); },
       EntryCheck::ready,
       ErrorCode::pathFileAccessError,
       "old.ans"},
      {"a new output in a full folder",
       {"in.txt", "full/out.ans", "red", ""},
       [](MemoryFileSystem& f) { f.markDirectoryFull("/work/full"); },
       EntryCheck::ready,
       ErrorCode::tooManyFiles,
       "full/out.ans"},
      {"an old output in a read-only folder",
       {"in.txt", "ro/old.ans", "red", ""},
       [](MemoryFileSystem& f) {
         // The old output must exist here, since the row is about replacing a file and not about
         // making one.
         f.addFile("/work/ro/old.ans", "old");
         f.makeReadOnly("/work/ro");
       },
       EntryCheck::ready,
       {},
       ""},
      {"a foreground too short for its background",
       {"in.txt", "out.ans", "xm", "blue"},
       none,
       EntryCheck::prefixTooShort,
       {},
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
    // Keeps every path with its content, so a file that was made, removed or altered makes the two
    // maps differ.
    std::map<std::string, std::optional<std::string>> before;
    for (const std::string& path : files.filePaths()) before[path] = files.content(path);
    OpenFileTable table(files);
    LineReader configuration(table);
    // The configuration stays open during the check, as the row that names it as output needs:
    // that entry must fail with fileAlreadyOpen.
    configuration.open("tintwell.cfg");
    try {
      EXPECT_EQ(checkWithoutWriting(row.entry, table), row.outcome);
      // Reached only when nothing was thrown, so a row that expected a failure code fails here.
      EXPECT_FALSE(row.code);
      // The one open file is the configuration; the source and anything else opened by the check
      // must be closed again.
      EXPECT_EQ(table.openCount(), 1);
    } catch (const RunError& failure) {
      // An empty code equals no ErrorCode, so an unexpected failure is caught here too.
      EXPECT_EQ(failure.code(), row.code);
      EXPECT_EQ(failure.file(), row.file);
    }
    // Also closes what an exception left open, before the second snapshot is taken.
    table.closeAllFiles();
    std::map<std::string, std::optional<std::string>> after;
    for (const std::string& path : files.filePaths()) after[path] = files.content(path);
    EXPECT_EQ(after, before);
  }
}

}  // namespace
}  // namespace tintwell
