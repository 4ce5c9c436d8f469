// SPDX-License-Identifier: MIT
#include "convert/output_replacement.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::FileCall;
using testing::MemoryFileSystem;

std::vector<std::string> temporaryFiles(const MemoryFileSystem& files) {
  std::vector<std::string> found;
  for (const std::string& path : files.filePaths())
    if (path.find("/.tintwell-") != std::string::npos) found.push_back(path);
  return found;
}

// Hands `bytes` over in pieces of `piece`, as a writer's blocks come.
std::optional<ErrorCode> writeInPieces(OutputFile& output, const std::string& bytes,
                                       std::size_t piece) {
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::size_t count = std::min(piece, bytes.size() - at);
    if (std::optional<FileFailure> failure = output.write(bytes.data() + at, count))
      return failure->code;
  }
  return std::nullopt;
}

std::optional<ErrorCode> codeOf(const std::optional<FileFailure>& failure) {
  if (!failure) return std::nullopt;
  return failure->code;
}

// Opens the output, hands the bytes over and commits, as a writer does.
std::optional<ErrorCode> replace(MemoryFileSystem& files, const std::string& path,
                                 const std::string& bytes, std::size_t piece = 1 << 20) {
  OutputOpening opening = openOutput(files, path);
  EXPECT_EQ(opening.fault, FileFault::none) << path;
  if (!opening.output) return ErrorCode::deviceIoError;
  if (std::optional<ErrorCode> failure = writeInPieces(*opening.output, bytes, piece))
    return failure;
  return codeOf(opening.output->commit());
}

// Where the new bytes are before the close: in a temporary file (its folder), in
// the output itself, or nowhere yet (compared, or kept aside).
TEST(OutputReplacementTest, ChoosesWhereTheNewBytesGoUntilTheClose) {
  const std::string aside = "aside";
  const std::string output = "output";
  struct Case {
    const char* name;
    std::function<void(MemoryFileSystem&)> setUp;
    FileFault fault;
    std::string before;  // a temporary file's folder, `output` or `aside`
    bool asItComes;
  };
  const Case cases[] = {
      {"a missing output", [](MemoryFileSystem&) {}, FileFault::none, "/work", false},
      {"an existing file", [](MemoryFileSystem& f) { f.addFile("/work/out.ans", "old"); },
       FileFault::none, "/work", false},
      {"a link to a file elsewhere",
       [](MemoryFileSystem& f) {
         f.addFile("/board/files/out.ans", "old");
         f.addSymbolicLink("/board/files/out.ans", "/work/out.ans");
       },
       FileFault::none, "/board/files", false},
      {"a link to a missing file",
       [](MemoryFileSystem& f) {
         f.makeDirectory("/board");
         f.addSymbolicLink("/board/new.ans", "/work/out.ans");
       },
       FileFault::none, "/board", false},
      {"a write-only file, taken as changed",
       [](MemoryFileSystem& f) {
         f.addFile("/work/out.ans", "new");
         f.makeWriteOnly("/work/out.ans");
       },
       FileFault::none, "/work", false},
      {"a device", [](MemoryFileSystem& f) { f.addDevice("/work/out.ans"); }, FileFault::none,
       output, true},
      {"a link to a device",
       [](MemoryFileSystem& f) {
         f.addDevice("/dev/null");
         f.addSymbolicLink("/dev/null", "/work/out.ans");
       },
       FileFault::none, output, true},
      {"a read-only file, refused",
       [](MemoryFileSystem& f) {
         f.addFile("/work/out.ans", "old");
         f.makeReadOnly("/work/out.ans");
       },
       FileFault::accessDenied, "", false},
      {"a file in a read-only folder",
       [](MemoryFileSystem& f) {
         f.addFile("/work/out.ans", "old");
         f.makeReadOnly("/work");
       },
       FileFault::none, aside, false},
      {"a file in a full folder",
       [](MemoryFileSystem& f) {
         f.addFile("/work/out.ans", "old");
         f.markDirectoryFull("/work");
       },
       FileFault::none, aside, false},
      {"a missing file in a full folder", [](MemoryFileSystem& f) { f.markDirectoryFull("/work"); },
       FileFault::noRoomForEntry, "", false},
      {"a missing folder", [](MemoryFileSystem&) {}, FileFault::pathNotFound, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    c.setUp(files);
    const std::string path =
        std::string(c.name) == "a missing folder" ? "/work/none/out.ans" : "/work/out.ans";
    const std::optional<std::string> old = files.content(path);
    OutputOpening opening = openOutput(files, path);
    EXPECT_EQ(opening.fault, c.fault);
    if (c.fault != FileFault::none) continue;
    ASSERT_TRUE(opening.output);
    EXPECT_EQ(opening.output->writtenAsItComes(), c.asItComes);
    EXPECT_EQ(codeOf(opening.output->write("new", 3)), std::nullopt);
    const std::vector<std::string> made = temporaryFiles(files);
    if (c.before == output) {
      EXPECT_EQ(files.content(path), "new");
    } else {
      EXPECT_EQ(files.content(path), old);
      ASSERT_EQ(made.size(), c.before == aside ? 0u : 1u);
      if (!made.empty()) {
        EXPECT_EQ(made[0].rfind(c.before + "/.tintwell-", 0), 0u) << made[0];
      }
    }
    EXPECT_EQ(codeOf(opening.output->commit()), std::nullopt);
    EXPECT_EQ(files.content(path), "new");
    EXPECT_TRUE(temporaryFiles(files).empty());
    EXPECT_EQ(files.openHandleCount(), 0);
  }
}

TEST(OutputReplacementTest, TheNewFileTakesTheOutputsPlaceWithItsPermissionBits) {
  struct Case {
    const char* name;
    std::optional<unsigned> oldBits;
    bool refuseModeChanges;
    unsigned newBits;
  };
  const Case cases[] = {
      {"a new output: 0666 less the umask", std::nullopt, false, 0640},
      {"an existing one keeps its bits", 0604u, false, 0604},
      // A file system that refuses it (FAT, some network mounts) keeps what it gave.
      {"a refused change of mode is no reason to give up", 0604u, true, 0600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.setUmask(027);
    files.refuseModeChanges(c.refuseModeChanges);
    if (c.oldBits) {
      files.addFile("/work/out.ans", "old bytes");
      files.setPermissions("/work/out.ans", *c.oldBits);
    }
    OutputOpening opening = openOutput(files, "/work/out.ans");
    ASSERT_TRUE(opening.output);
    EXPECT_EQ(codeOf(opening.output->write("new bytes!", 10)), std::nullopt);
    // Until the commit, the output is as it was.
    EXPECT_EQ(files.content("/work/out.ans"),
              c.oldBits ? std::optional<std::string>("old bytes") : std::nullopt);
    EXPECT_EQ(codeOf(opening.output->commit()), std::nullopt);
    EXPECT_EQ(files.content("/work/out.ans"), "new bytes!");
    EXPECT_EQ(files.permissions("/work/out.ans"), c.newBits);
    EXPECT_TRUE(temporaryFiles(files).empty());
    EXPECT_EQ(files.openHandleCount(), 0);
  }
}

TEST(OutputReplacementTest, TheNewFileKeepsTheOldOnesOwner) {
  MemoryFileSystem files;
  files.addFile("/work/out.ans", "old");
  files.setOwner("/work/out.ans", 33, 34);
  ASSERT_EQ(replace(files, "/work/out.ans", "new"), std::nullopt);
  const FileStatus status = files.status("/work/out.ans");
  EXPECT_EQ(status.owner, 33u);
  EXPECT_EQ(status.group, 34u);
}

// The web server that could read the bulletin through its ACL still can: every
// extended attribute goes to the new file; where they cannot be given to it, the
// output is written in place and keeps its own.
TEST(OutputReplacementTest, TheNewFileKeepsTheOldOnesExtendedAttributes) {
  const FileAttributes old = {{"system.posix_acl_access", std::string("acl\0bytes", 9)},
                              {"user.board", "news"}};
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "carried");
    MemoryFileSystem files;
    files.addFile("/work/out.ans", "old");
    for (const auto& [name, value] : old) files.setAttribute("/work/out.ans", name, value);
    files.refuseAttributes(refused);
    const auto before = files.identityOf("/work/out.ans");
    ASSERT_EQ(replace(files, "/work/out.ans", "new"), std::nullopt);
    EXPECT_EQ(files.content("/work/out.ans"), "new");
    EXPECT_EQ(files.attributes("/work/out.ans"), old);
    EXPECT_EQ(files.identityOf("/work/out.ans") == before, refused);
    EXPECT_TRUE(temporaryFiles(files).empty());
  }
}

// Equal bytes leave the output itself in place (its identity and date) and make
// nothing at all; any difference, also in the last byte or the length, replaces
// it, with the bytes found the same before the difference copied from the old file.
TEST(OutputReplacementTest, AnUnchangedOutputIsComparedAndNothingIsMade) {
  const std::string old = "0123456789abcdefghijklmnopqrstuvwxyz";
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
      {old.substr(0, 20), false},
      {"", false},
  };
  for (std::size_t piece : {5, 10, 100}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.fresh + " in pieces of " + std::to_string(piece));
      MemoryFileSystem files;
      files.addFile("/work/out.ans", old);
      files.setReadChunk(7);  // the old file comes in short reads
      const auto before = files.identityOf("/work/out.ans");
      EXPECT_EQ(replace(files, "/work/out.ans", c.fresh, piece), std::nullopt);
      EXPECT_EQ(files.content("/work/out.ans"), c.fresh);
      EXPECT_EQ(files.identityOf("/work/out.ans") == before, c.kept);
      EXPECT_EQ(files.callCount("/work", FileCall::createTemporary), c.kept ? 0 : 1);
      EXPECT_EQ(files.callCount("/work/out.ans", FileCall::rename), c.kept ? 0 : 1);
      EXPECT_TRUE(temporaryFiles(files).empty());
      EXPECT_EQ(files.openHandleCount(), 0);
    }
  }
}

// One output object taken up again for each next output, whatever the last one did:
// each is compared, replaced, made, kept aside or dropped as a new object would be.
TEST(OutputReplacementTest, AReleasedOutputServesTheNextAsANewOneWould) {
  MemoryFileSystem files;
  files.addFile("/work/changed.ans", "old bytes");
  files.addFile("/work/same.ans", "same bytes");
  files.addFile("/work/dropped.ans", "kept bytes");
  files.makeDirectory("/full");
  files.addFile("/full/held.ans", "old held");
  files.markDirectoryFull("/full");
  struct Step {
    const char* path;
    std::string bytes;
    bool commit;
    std::optional<std::string> after;
    bool sameFile;
  };
  const Step steps[] = {
      {"/work/changed.ans", "new bytes, longer", true, "new bytes, longer", false},
      {"/work/same.ans", "same bytes", true, "same bytes", true},
      {"/work/made.ans", "made", true, "made", false},
      {"/work/dropped.ans", "kept bytes and more", false, "kept bytes", true},
      {"/full/held.ans", "new held", true, "new held", true},
      {"/work/same.ans", "same", true, "same", false},
  };
  std::unique_ptr<OutputFile> spare;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.path);
    const std::optional<FileIdentity> before = files.identityOf(step.path);
    OutputFacts facts = describeOutput(files, step.path);
    OutputOpening opening = openOutput(files, facts, std::move(spare));
    ASSERT_EQ(opening.fault, FileFault::none);
    ASSERT_TRUE(opening.output);
    EXPECT_EQ(writeInPieces(*opening.output, step.bytes, 4), std::nullopt);
    if (step.commit) {
      EXPECT_EQ(codeOf(opening.output->commit()), std::nullopt);
      EXPECT_EQ(opening.output->leftAsItWas(), step.bytes == "same bytes");
    } else {
      opening.output->abandon();
    }
    EXPECT_EQ(files.content(step.path), step.after);
    if (before) {
      EXPECT_EQ(files.identityOf(step.path) == before, step.sameFile);
    }
    EXPECT_TRUE(temporaryFiles(files).empty());
    EXPECT_EQ(files.openHandleCount(), 0);
    spare = std::move(opening.output);
  }
}

TEST(OutputReplacementTest, LinksKeepPointingAtTheOutputAndHardLinksKeepTheOldBytes) {
  MemoryFileSystem files;
  files.addFile("/board/out.ans", "old");
  files.addSymbolicLink("/board/out.ans", "/work/link.ans");
  files.addLink("/board/out.ans", "/work/hard.ans");
  for (const char* path : {"/work/link.ans", "/work/hard.ans"})
    EXPECT_EQ(replace(files, path, std::string("new via ") + path), std::nullopt);
  // The link still leads to /board/out.ans, which holds its new bytes; the hard
  // link's name got a file of its own, and the other name kept the bytes it had.
  EXPECT_EQ(files.content("/work/link.ans"), "new via /work/link.ans");
  EXPECT_EQ(files.content("/board/out.ans"), "new via /work/link.ans");
  EXPECT_EQ(files.content("/work/hard.ans"), "new via /work/hard.ans");
  EXPECT_TRUE(temporaryFiles(files).empty());
}

// A failure at any step leaves the output as it was and no temporary file behind.
TEST(OutputReplacementTest, AFailureLeavesTheOutputAsItWas) {
  struct Case {
    const char* name;
    FileCall call;
    bool onTemporary;
    FileFault fault;
    ErrorCode code;
  };
  const Case cases[] = {
      {"comparing", FileCall::read, false, FileFault::mediaError, ErrorCode::diskMediaError},
      {"making the temporary file", FileCall::createTemporary, false, FileFault::tooManyFiles,
       ErrorCode::tooManyFiles},
      {"writing", FileCall::write, true, FileFault::deviceError, ErrorCode::deviceIoError},
      {"a short write", FileCall::write, true, FileFault::diskFull, ErrorCode::diskFull},
      {"syncing", FileCall::sync, true, FileFault::diskFull, ErrorCode::diskFull},
      {"closing", FileCall::close, true, FileFault::diskFull, ErrorCode::diskFull},
      {"renaming", FileCall::rename, false, FileFault::writeProtected, ErrorCode::permissionDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.addFile("/work/out.ans", "old bytes");
    // The temporary file is the first made; a creation's fault counts on its folder.
    const std::string at = c.onTemporary                         ? "/work/.tintwell-1"
                           : c.call == FileCall::createTemporary ? "/work"
                                                                 : "/work/out.ans";
    files.injectFault(at, c.call, 1, c.fault);
    EXPECT_EQ(replace(files, "/work/out.ans", "old bytes, then new ones", 4), c.code);
    EXPECT_EQ(files.content("/work/out.ans"), "old bytes");
    EXPECT_TRUE(temporaryFiles(files).empty());
    EXPECT_EQ(files.openHandleCount(), 0);
  }
}

// A rename that says this name cannot be replaced (another user's file in a sticky
// folder: EPERM; a file bind-mounted in a container: EBUSY) has the new bytes,
// whole already, written over the output.
TEST(OutputReplacementTest, ARefusedRenameWritesTheWholeNewBytesInPlace) {
  for (FileFault refusal : {FileFault::accessDenied, FileFault::other}) {
    MemoryFileSystem files;
    files.addFile("/work/out.ans", "old bytes, and longer than the new");
    const auto before = files.identityOf("/work/out.ans");
    files.injectFault("/work/out.ans", FileCall::rename, 1, refusal);
    EXPECT_EQ(replace(files, "/work/out.ans", "new bytes"), std::nullopt);
    EXPECT_EQ(files.content("/work/out.ans"), "new bytes");
    EXPECT_EQ(files.identityOf("/work/out.ans"), before);
    EXPECT_TRUE(temporaryFiles(files).empty());
    EXPECT_EQ(files.openHandleCount(), 0);
  }
}

// An output whose folder takes no new file is written where it is, but only at a
// close without fault: a failing entry leaves it exactly as it was, and unchanged
// bytes are not written at all. Bytes beyond what is kept in memory wait in a
// nameless file.
TEST(OutputReplacementTest, AnOutputWrittenInPlaceWaitsForTheClose) {
  const std::string big(5 << 20, 'b');
  struct Case {
    const char* name;
    std::string fresh;
    bool failing;
    std::string after;
  };
  const Case cases[] = {
      {"a failing entry", "new bytes", true, "old bytes"},
      {"unchanged bytes", "old bytes", false, "old bytes"},
      {"new bytes", "new bytes, longer", false, "new bytes, longer"},
      {"more than memory keeps", big, false, big},
      {"more than memory keeps, failing", big, true, "old bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.addFile("/work/out.ans", "old bytes");
    files.makeReadOnly("/work");
    OutputOpening opening = openOutput(files, "/work/out.ans");
    ASSERT_TRUE(opening.output);
    EXPECT_EQ(writeInPieces(*opening.output, c.fresh, 1 << 20), std::nullopt);
    EXPECT_EQ(files.content("/work/out.ans"), "old bytes");
    if (c.failing) {
      opening.output->abandon();
    } else {
      EXPECT_EQ(codeOf(opening.output->commit()), std::nullopt);
    }
    EXPECT_EQ(files.content("/work/out.ans"), c.after);
    EXPECT_EQ(files.writeSizes("/work/out.ans").empty(), c.after == "old bytes");
    EXPECT_EQ(files.callCount(MemoryFileSystem::scratchPath, FileCall::createScratch),
              c.fresh.size() > (4u << 20) ? 1 : 0);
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
    EXPECT_EQ(replace(files, "/work/out.ans", "new bytes, longer"), std::nullopt);
    EXPECT_EQ(files.callCount("/work/.tintwell-1", FileCall::sync), c.syncs);
    EXPECT_EQ(files.content("/work/out.ans"), "new bytes, longer");
  }
}

}  // namespace
}  // namespace tintwell
