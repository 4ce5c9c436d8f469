// SPDX-License-Identifier: MIT
#include "convert/output_replacement.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::FileCall;
using testing::MemoryFileSystem;

// Room for the comparison: small blocks, so that a file spans several.
constexpr std::size_t scratchSize = 16;

std::string write(MemoryFileSystem& files, FileHandle handle, const std::string& bytes) {
  files.write(handle, bytes.data(), bytes.size());
  return bytes;
}

std::vector<std::string> temporaryFiles(const MemoryFileSystem& files) {
  std::vector<std::string> found;
  for (const std::string& path : files.filePaths())
    if (path.find("/.tintwell-") != std::string::npos) found.push_back(path);
  return found;
}

TEST(OutputReplacementTest, ChoosesATemporaryFileOrTheOutputItself) {
  struct Case {
    const char* name;
    std::function<void(MemoryFileSystem&)> setUp;
    bool replaced;
    FileFault fault;
    std::string writtenTo;  // the temporary file's folder, or the output
  };
  const Case cases[] = {
      {"a missing output", [](MemoryFileSystem&) {}, true, FileFault::none, "/work"},
      {"an existing file", [](MemoryFileSystem& f) { f.addFile("/work/out.ans", "old"); }, true,
       FileFault::none, "/work"},
      {"a link to a file elsewhere",
       [](MemoryFileSystem& f) {
         f.addFile("/board/files/out.ans", "old");
         f.addSymbolicLink("/board/files/out.ans", "/work/out.ans");
       },
       true, FileFault::none, "/board/files"},
      {"a link to a missing file",
       [](MemoryFileSystem& f) {
         f.makeDirectory("/board");
         f.addSymbolicLink("/board/new.ans", "/work/out.ans");
       },
       true, FileFault::none, "/board"},
      {"a device", [](MemoryFileSystem& f) { f.addDevice("/work/out.ans"); }, false,
       FileFault::none, "/work/out.ans"},
      {"a link to a device",
       [](MemoryFileSystem& f) {
         f.addDevice("/dev/null");
         f.addSymbolicLink("/dev/null", "/work/out.ans");
       },
       false, FileFault::none, "/work/out.ans"},
      {"a read-only file, refused as today",
       [](MemoryFileSystem& f) {
         f.addFile("/work/out.ans", "old");
         f.makeReadOnly("/work/out.ans");
       },
       false, FileFault::accessDenied, ""},
      {"a file in a read-only folder",
       [](MemoryFileSystem& f) {
         f.addFile("/work/out.ans", "old");
         f.makeReadOnly("/work");
       },
       false, FileFault::none, "/work/out.ans"},
      {"a file in a full folder",
       [](MemoryFileSystem& f) {
         f.addFile("/work/out.ans", "old");
         f.markDirectoryFull("/work");
       },
       false, FileFault::none, "/work/out.ans"},
      {"a missing file in a full folder", [](MemoryFileSystem& f) { f.markDirectoryFull("/work"); },
       false, FileFault::noRoomForEntry, ""},
      {"a missing folder", [](MemoryFileSystem&) {}, false, FileFault::pathNotFound, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    c.setUp(files);
    const std::string path =
        std::string(c.name) == "a missing folder" ? "/work/none/out.ans" : "/work/out.ans";
    OutputOpening opening = openOutput(files, path);
    EXPECT_EQ(opening.opened.fault, c.fault);
    EXPECT_EQ(opening.replacement.has_value(), c.replaced);
    if (c.fault != FileFault::none) continue;
    if (c.replaced) {
      EXPECT_EQ(opening.replacement->temporaryPath.rfind(c.writtenTo + "/.tintwell-", 0), 0u)
          << opening.replacement->temporaryPath;
      abandonReplacement(files, opening.opened.handle, *opening.replacement);
    } else {
      files.close(opening.opened.handle);
    }
    EXPECT_TRUE(temporaryFiles(files).empty());
    EXPECT_EQ(files.openHandleCount(), 0);
  }
}

TEST(OutputReplacementTest, TheNewFileTakesTheOutputsPlaceWithItsPermissionBits) {
  struct Case {
    const char* name;
    std::optional<unsigned> oldBits;
    unsigned newBits;
  };
  const Case cases[] = {
      {"a new output: 0666 less the umask", std::nullopt, 0640},
      {"an existing one keeps its bits", 0604u, 0604},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.setUmask(027);
    if (c.oldBits) {
      files.addFile("/work/out.ans", "old bytes");
      files.setPermissions("/work/out.ans", *c.oldBits);
    }
    OutputOpening opening = openOutput(files, "/work/out.ans");
    ASSERT_TRUE(opening.replacement);
    write(files, opening.opened.handle, "new bytes!");
    // Until the commit, the output is as it was.
    EXPECT_EQ(files.content("/work/out.ans"),
              c.oldBits ? std::optional<std::string>("old bytes") : std::nullopt);
    char scratch[scratchSize];
    EXPECT_EQ(
        commitReplacement(files, opening.opened.handle, *opening.replacement, scratch, scratchSize),
        std::nullopt);
    EXPECT_EQ(files.content("/work/out.ans"), "new bytes!");
    EXPECT_EQ(files.permissions("/work/out.ans"), c.newBits);
    EXPECT_TRUE(temporaryFiles(files).empty());
    EXPECT_EQ(files.openHandleCount(), 0);
  }
}

// Equal bytes leave the output itself in place (its identity and date); any
// difference, also in the last byte or the length, replaces it.
TEST(OutputReplacementTest, AnUnchangedOutputIsKept) {
  const std::string old = "0123456789abcdefghijklmnopqrstuvwxyz";  // more than one block
  struct Case {
    std::string fresh;
    bool kept;
  };
  const Case cases[] = {
      {old, true},
      {old.substr(0, old.size() - 1) + "Z", false},
      {"Z" + old.substr(1), false},
      {old + "!", false},
      {old.substr(1), false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fresh);
    MemoryFileSystem files;
    files.addFile("/work/out.ans", old);
    const auto before = files.identityOf("/work/out.ans");
    OutputOpening opening = openOutput(files, "/work/out.ans");
    ASSERT_TRUE(opening.replacement);
    write(files, opening.opened.handle, c.fresh);
    char scratch[scratchSize];
    EXPECT_EQ(
        commitReplacement(files, opening.opened.handle, *opening.replacement, scratch, scratchSize),
        std::nullopt);
    EXPECT_EQ(files.content("/work/out.ans"), c.fresh);
    EXPECT_EQ(files.identityOf("/work/out.ans") == before, c.kept);
    EXPECT_EQ(files.callCount("/work/out.ans", FileCall::rename), c.kept ? 0 : 1);
    EXPECT_TRUE(temporaryFiles(files).empty());
    EXPECT_EQ(files.openHandleCount(), 0);
  }
}

TEST(OutputReplacementTest, LinksKeepPointingAtTheOutputAndHardLinksKeepTheOldBytes) {
  MemoryFileSystem files;
  files.addFile("/board/out.ans", "old");
  files.addSymbolicLink("/board/out.ans", "/work/link.ans");
  files.addLink("/board/out.ans", "/work/hard.ans");
  for (const char* path : {"/work/link.ans", "/work/hard.ans"}) {
    OutputOpening opening = openOutput(files, path);
    ASSERT_TRUE(opening.replacement);
    write(files, opening.opened.handle, std::string("new via ") + path);
    char scratch[scratchSize];
    EXPECT_EQ(
        commitReplacement(files, opening.opened.handle, *opening.replacement, scratch, scratchSize),
        std::nullopt);
  }
  // The link still leads to /board/out.ans, which holds its new bytes; the hard
  // link's name got a file of its own, and the other name kept the bytes it had.
  EXPECT_EQ(files.content("/work/link.ans"), "new via /work/link.ans");
  EXPECT_EQ(files.content("/board/out.ans"), "new via /work/link.ans");
  EXPECT_EQ(files.content("/work/hard.ans"), "new via /work/hard.ans");
  EXPECT_TRUE(temporaryFiles(files).empty());
}

// A failure at any step of the commit leaves the output as it was and no
// temporary file behind.
TEST(OutputReplacementTest, AFailedCommitLeavesTheOutputAsItWas) {
  struct Case {
    const char* name;
    FileCall call;
    bool onTemporary;
    FileFault fault;
    ErrorCode code;
  };
  const Case cases[] = {
      {"sizes", FileCall::status, true, FileFault::deviceError, ErrorCode::deviceIoError},
      {"comparing", FileCall::read, false, FileFault::mediaError, ErrorCode::diskMediaError},
      {"syncing", FileCall::sync, true, FileFault::diskFull, ErrorCode::diskFull},
      {"closing", FileCall::close, true, FileFault::diskFull, ErrorCode::diskFull},
      {"renaming", FileCall::rename, false, FileFault::accessDenied,
       ErrorCode::pathFileAccessError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.addFile("/work/out.ans", "old bytes");
    OutputOpening opening = openOutput(files, "/work/out.ans");
    ASSERT_TRUE(opening.replacement);
    const std::string temporary = opening.replacement->temporaryPath;
    // The same length, so that the bytes are compared.
    write(files, opening.opened.handle, c.call == FileCall::read ? "new bytes" : "other");
    const std::string at = c.onTemporary ? temporary : "/work/out.ans";
    files.injectFault(at, c.call, files.callCount(at, c.call) + 1, c.fault);
    char scratch[scratchSize];
    EXPECT_EQ(
        commitReplacement(files, opening.opened.handle, *opening.replacement, scratch, scratchSize),
        c.code);
    EXPECT_EQ(files.content("/work/out.ans"), "old bytes");
    EXPECT_TRUE(temporaryFiles(files).empty());
    EXPECT_EQ(files.openHandleCount(), 0);
  }
}

// Replacing an old output waits for the new bytes to reach the disk first; a new
// output, with nothing to lose, does not wait.
TEST(OutputReplacementTest, OnlyAnOldOutputWaitsForTheNewBytesToReachTheDisk) {
  struct Case {
    const char* name;
    bool exists;
    int syncs;
  };
  const Case cases[] = {{"an old output", true, 1}, {"a new output", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    if (c.exists) files.addFile("/work/out.ans", "old bytes");
    OutputOpening opening = openOutput(files, "/work/out.ans");
    ASSERT_TRUE(opening.replacement);
    const std::string temporary = opening.replacement->temporaryPath;
    write(files, opening.opened.handle, "new bytes, longer");
    char scratch[scratchSize];
    EXPECT_EQ(
        commitReplacement(files, opening.opened.handle, *opening.replacement, scratch, scratchSize),
        std::nullopt);
    EXPECT_EQ(files.callCount(temporary, FileCall::sync), c.syncs);
    EXPECT_EQ(files.content("/work/out.ans"), "new bytes, longer");
  }
}

}  // namespace
}  // namespace tintwell
