// SPDX-License-Identifier: MIT
// What every file system the program runs on must do alike: the POSIX one in a real
// folder and the in-memory one the other tests run on answer each case the same way.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/file_system.h"
#include "platform/posix_file_system.h"
#include "support/memory_file_system.h"
#include "support/real_folder_test.h"

namespace tintwell {
namespace {

namespace fs = std::filesystem;

// A fresh real folder, set up and looked at through the system's own calls.
class PosixWorld {
 public:
  FileSystem& files() { return files_; }
  const std::string& folder() const { return made_.path(); }
  std::string path(const std::string& name) const { return folder() + "/" + name; }
  void addFile(const std::string& name, const std::string& bytes) {
    // The stream is a temporary: it is closed at the end of this statement, so the bytes are in
    // the file before the file system under test looks at it.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  void makeDirectory(const std::string& name) { fs::create_directories(path(name)); }
  void addSymbolicLink(const std::string& target, const std::string& link) {
    // The target is stored as given, so a bare name is looked up from the link's own folder.
    fs::create_symlink(target, path(link));
  }
  std::optional<std::string> content(const std::string& name) const {
    // A missing name or a folder gives nothing, while a link is followed to the file it leads to.
    if (!fs::is_regular_file(path(name))) return std::nullopt;
    return bytesOfFile(path(name));
  }

 private:
  // Declared before the file system, so the folder is made first and goes last.
  RealFolder made_;
  PosixFileSystem files_;
};

// The same set of helpers over the in-memory file system, so that one test body can run on either
// world. A helper that the tests call must exist in both classes, with the same meaning.
class MemoryWorld {
 public:
  // The members are already set up when this runs, so the root folder can be made in the file
  // system here.
  MemoryWorld() { files_.makeDirectory(root_); }
  FileSystem& files() { return files_; }
  const std::string& folder() const { return root_; }
  std::string path(const std::string& name) const { return root_ + "/" + name; }
  void addFile(const std::string& name, const std::string& bytes) {
    files_.addFile(path(name), bytes);
  }
  void makeDirectory(const std::string& name) { files_.makeDirectory(path(name)); }
  void addSymbolicLink(const std::string& target, const std::string& link) {
    // A bare target is made into a full path here, unlike in the real folder. The two worlds
    // therefore read back different texts for the same link.
    files_.addSymbolicLink(target.starts_with('/') ? target : path(target), path(link));
  }
  std::optional<std::string> content(const std::string& name) const {
    return files_.content(path(name));
  }

 private:
  // Lies below the "/work" that the file system is given, and must be declared before use in the
  // constructor's body.
  std::string root_ = "/work/contract";
  testing::MemoryFileSystem files_{"/work"};
};

// Each test is compiled once per world, and a new world is made for every test, so no files are
// carried over from one to the next.
template <typename World>
class FileSystemContractTest : public ::testing::Test {
 protected:
  // Every byte the handle gives, read as often as it takes.
  std::string readAll(FileHandle handle) {
    std::string bytes;
    // Kept small so that ordinary texts take several reads: 18 bytes come as at least three parts.
    // That shows whether the position moves on between them.
    char block[7];
    for (;;) {
      TransferResult part = files().read(handle, block, sizeof block);
      EXPECT_EQ(part.fault, FileFault::none);
      // A count of 0 without a fault is the end of the file. A fault has to end the loop as well,
      // or a read that keeps failing would never let it stop.
      if (part.fault != FileFault::none || part.count == 0) return bytes;
      bytes.append(block, part.count);
    }
  }
  void writeAll(FileHandle handle, const std::string& bytes) {
    // One call must take all the bytes; a partial write counts as a failure here and is not
    // continued.
    TransferResult written = files().write(handle, bytes.data(), bytes.size());
    EXPECT_EQ(written.fault, FileFault::none);
    EXPECT_EQ(written.count, bytes.size());
  }
  FileSystem& files() { return world.files(); }
  std::string path(const std::string& name) const { return world.path(name); }

  World world;
};

using Worlds = ::testing::Types<PosixWorld, MemoryWorld>;
// A further file system joins the contract by adding its world to the list of types.
TYPED_TEST_SUITE(FileSystemContractTest, Worlds);

TYPED_TEST(FileSystemContractTest, WritesReadsAndCutsFiles) {
  // The base class depends on the type parameter, so its members are found only through `this`.
  FileSystem& files = this->files();
  OpenResult made = files.openForWriting(this->path("new.txt"));
  ASSERT_EQ(made.fault, FileFault::none);
  this->writeAll(made.handle, "first line\r\nsecond");
  EXPECT_EQ(files.close(made.handle), FileFault::none);
  EXPECT_EQ(this->world.content("new.txt"), "first line\r\nsecond");

  OpenResult reading = files.openForReading(this->path("new.txt"));
  ASSERT_EQ(reading.fault, FileFault::none);
  char piece[6] = {};
  // Offset 6 is just past "first ", so four bytes from there are "line".
  TransferResult at = files.readAt(reading.handle, 6, piece, 4);
  EXPECT_EQ(at.fault, FileFault::none);
  EXPECT_EQ(std::string(piece, at.count), "line");
  // A positioned read leaves the position at the start.
  EXPECT_EQ(this->readAll(reading.handle), "first line\r\nsecond");
  // Reading past the end gives no bytes.
  EXPECT_EQ(files.readAt(reading.handle, 100, piece, 4).count, 0u);
  EXPECT_EQ(files.close(reading.handle), FileFault::none);

  // An existing file is opened as it is; a cut at the start empties it.
  OpenResult again = files.openForWriting(this->path("new.txt"));
  ASSERT_EQ(again.fault, FileFault::none);
  EXPECT_EQ(this->world.content("new.txt"), "first line\r\nsecond");
  this->writeAll(again.handle, "NEW");
  // The file is cut at the handle's position, which the write has moved to 3. Without the cut, the
  // old text would still follow "NEW".
  EXPECT_EQ(files.truncate(again.handle), FileFault::none);
  EXPECT_EQ(files.sync(again.handle), FileFault::none);
  EXPECT_EQ(files.close(again.handle), FileFault::none);
  EXPECT_EQ(this->world.content("new.txt"), "NEW");
}

TYPED_TEST(FileSystemContractTest, RefusesWhatIsNotThereOrNotAFile) {
  FileSystem& files = this->files();
  this->world.makeDirectory("folder");
  this->world.addFile("plain.txt", "x");
  struct Case {
    const char* what;
    OpenResult opened;
    FileFault fault;
  };
  // All the opens happen while this table is built, before the first check, and the loop only
  // looks at their results.
  const Case cases[] = {
      {"reading a missing file", files.openForReading(this->path("none.txt")), FileFault::notFound},
      {"reading in a missing folder", files.openForReading(this->path("none/a.txt")),
       FileFault::pathNotFound},
      {"reading a folder", files.openForReading(this->path("folder")), FileFault::accessDenied},
      {"writing in a missing folder", files.openForWriting(this->path("none/a.txt")),
       FileFault::pathNotFound},
      {"writing under a file", files.openForWriting(this->path("plain.txt/a.txt")),
       FileFault::pathNotFound},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.opened.fault, c.fault) << c.what;
    // An open that should have been refused but was not still holds a handle, which is given back
    // here.
    if (c.opened.fault == FileFault::none) files.close(c.opened.handle);
  }
  // No file was opened under this number, so closing it must be answered with a fault.
  EXPECT_EQ(files.close(12345), FileFault::other);
}

// The system's own error number comes with the fault, for the message that tells it.
TYPED_TEST(FileSystemContractTest, TellsTheSystemsErrorBehindARefusal) {
  FileSystem& files = this->files();
  this->world.makeDirectory("folder");
  const OpenResult opened = files.openForWriting(this->path("folder"));
  EXPECT_EQ(opened.fault, FileFault::accessDenied);
  // The fault compares as a FileFault and also carries the system's number. The in-memory file
  // system has to give the same one for a folder opened for writing.
  EXPECT_EQ(opened.fault.systemError, EISDIR);
}

TYPED_TEST(FileSystemContractTest, TellsWhatANameIs) {
  FileSystem& files = this->files();
  this->world.addFile("plain.txt", "12345");
  this->world.addFile("other.txt", "1");
  this->world.makeDirectory("folder");
  this->world.addSymbolicLink("plain.txt", "link.txt");
  this->world.addSymbolicLink("none.txt", "dangling.txt");

  const FileStatus plain = files.status(this->path("plain.txt"));
  EXPECT_EQ(plain.fault, FileFault::none);
  EXPECT_EQ(plain.kind, FileKind::regular);
  EXPECT_EQ(plain.size, 5);
  EXPECT_EQ(files.status(this->path("folder")).kind, FileKind::directory);
  EXPECT_EQ(files.status(this->path("none.txt")).fault, FileFault::notFound);
  // A file standing where a folder is needed counts as a missing path, which is told apart from a
  // missing name in a folder that exists.
  EXPECT_EQ(files.status(this->path("plain.txt/x")).fault, FileFault::pathNotFound);
  EXPECT_NE(files.status(this->path("other.txt")).identity, plain.identity);

  // A link is followed by the one question and told as itself by the other.
  const FileStatus through = files.status(this->path("link.txt"));
  EXPECT_EQ(through.kind, FileKind::regular);
  // Through the link, the identity is that of the file itself, so two names for one file can be
  // recognised.
  EXPECT_EQ(through.identity, plain.identity);
  EXPECT_EQ(files.linkStatus(this->path("link.txt")).kind, FileKind::symbolicLink);
  EXPECT_EQ(files.linkStatus(this->path("plain.txt")).kind, FileKind::regular);
  EXPECT_EQ(files.status(this->path("dangling.txt")).fault, FileFault::notFound);
  EXPECT_EQ(files.linkStatus(this->path("dangling.txt")).kind, FileKind::symbolicLink);
  const std::optional<std::string> target = files.readLink(this->path("dangling.txt"));
  ASSERT_TRUE(target);
  // Only the end is compared, because one world keeps the bare name and the other the full path.
  EXPECT_TRUE(target->ends_with("none.txt")) << *target;
  EXPECT_EQ(files.readLink(this->path("plain.txt")), std::nullopt);

  EXPECT_EQ(files.mayAccess(this->path("plain.txt"), readAccess | writeAccess), FileFault::none);
  // A folder is asked about writing and searching, both of which are needed to make a file in it.
  EXPECT_EQ(files.mayAccess(this->path("folder"), writeAccess | searchAccess), FileFault::none);
  EXPECT_EQ(files.mayAccess(this->path("none.txt"), readAccess), FileFault::notFound);
  EXPECT_TRUE(files.hasRoomForFile(this->path("folder")));
}

// An old output the walk has described is read as it is; a link put at its name
// since is not followed.
TYPED_TEST(FileSystemContractTest, ReadsADescribedFileAndNoLinkInItsPlace) {
  FileSystem& files = this->files();
  this->world.addFile("plain.txt", "old bytes");
  this->world.addSymbolicLink("plain.txt", "link.txt");
  OpenResult plain = files.openDescribedForReading(this->path("plain.txt"));
  ASSERT_EQ(plain.fault, FileFault::none);
  EXPECT_EQ(this->readAll(plain.handle), "old bytes");
  EXPECT_EQ(files.close(plain.handle), FileFault::none);
  OpenResult link = files.openDescribedForReading(this->path("link.txt"));
  // The refusal must come although the link leads to a file that can be read, and it is a
  // different fault from that of a missing name.
  EXPECT_EQ(link.fault, FileFault::other);
  if (link.fault == FileFault::none) files.close(link.handle);
  EXPECT_EQ(files.openDescribedForReading(this->path("none.txt")).fault, FileFault::notFound);
}

TYPED_TEST(FileSystemContractTest, TemporaryFilesTakeANameInOneStep) {
  FileSystem& files = this->files();
  this->world.addFile("out.ans", "old");
  // Taken before the rename, to show afterwards that the name leads to another file and that the
  // old one was not written over.
  const FileIdentity old = files.status(this->path("out.ans")).identity;
  TemporaryResult first = files.createTemporary(this->world.folder(), 0600);
  // Made while the first one is still open, so that the two names must differ.
  TemporaryResult second = files.createTemporary(this->world.folder(), 0600);
  ASSERT_EQ(first.fault, FileFault::none);
  ASSERT_EQ(second.fault, FileFault::none);
  EXPECT_NE(first.path, second.path);
  // The temporary lies in the same folder as the output, which lets a rename put it in place
  // without crossing file systems.
  EXPECT_EQ(folderOf(first.path), this->world.folder());
  EXPECT_TRUE(fs::path(first.path).filename().string().starts_with(".tintwell-")) << first.path;
  EXPECT_EQ(first.permissions, 0600u);
  EXPECT_EQ(files.status(first.path).mode, 0600u);
  // The mode is changed through the open handle and then seen by name, before the file takes its
  // final name.
  EXPECT_EQ(files.changeMode(first.handle, 0640), FileFault::none);
  EXPECT_EQ(files.status(first.path).mode, 0640u);
  this->writeAll(first.handle, "new");
  EXPECT_EQ(files.sync(first.handle), FileFault::none);
  EXPECT_EQ(files.close(first.handle), FileFault::none);
  EXPECT_EQ(files.close(second.handle), FileFault::none);

  // The target already exists and is replaced. The temporary name is gone afterwards, so there is
  // nothing left to remove for this file.
  EXPECT_EQ(files.rename(first.path, this->path("out.ans")), FileFault::none);
  EXPECT_EQ(this->world.content("out.ans"), "new");
  EXPECT_NE(files.status(this->path("out.ans")).identity, old);
  EXPECT_EQ(files.status(first.path).fault, FileFault::notFound);
  EXPECT_EQ(files.remove(second.path), FileFault::none);
  EXPECT_EQ(files.status(second.path).fault, FileFault::notFound);
  // Removing a name that is already gone is no fault, so a clean-up may be done twice.
  EXPECT_EQ(files.remove(second.path), FileFault::none);
  EXPECT_EQ(files.createTemporary(this->path("none"), 0600).fault, FileFault::pathNotFound);
}

// Bytes kept aside go to a file that no name leads to, and are read back from it.
TYPED_TEST(FileSystemContractTest, AScratchFileIsReadBackAndLeavesNoName) {
  FileSystem& files = this->files();
  OpenResult scratch = files.createScratch();
  ASSERT_EQ(scratch.fault, FileFault::none);
  this->writeAll(scratch.handle, "kept aside");
  char back[16] = {};
  // The handle made for writing can also be read. Five bytes are left from offset 5, and asking
  // for 16 gives a shorter count and no fault.
  TransferResult read = files.readAt(scratch.handle, 5, back, sizeof back);
  EXPECT_EQ(read.fault, FileFault::none);
  EXPECT_EQ(std::string(back, read.count), "aside");
  EXPECT_EQ(files.close(scratch.handle), FileFault::none);
}

// A new file gets exactly the extended attributes asked for: those it has and is
// not asked for go.
TYPED_TEST(FileSystemContractTest, GivesAFileExactlyTheAttributesAskedFor) {
  FileSystem& files = this->files();
  TemporaryResult made = files.createTemporary(this->world.folder(), 0600);
  ASSERT_EQ(made.fault, FileFault::none);
  // The value ends in a NUL and is built with its length, so an implementation that treats values
  // as C strings would lose a byte and fail.
  const FileAttributes wanted = {{"user.board", std::string("news\0", 5)}};
  const FaultReport given = files.setAttributes(made.handle, wanted);
  // Only this kind of refusal, with a system error behind it, skips the test; any other fault goes
  // on to the assertion and fails.
  if (given.fault == FileFault::other && given.systemError != 0)
    GTEST_SKIP() << "this file system keeps no user attributes";
  ASSERT_EQ(given, FileFault::none);
  EXPECT_EQ(files.attributes(made.path), wanted);
  // An empty set is not a request to leave things alone: it takes away the attribute given above.
  EXPECT_EQ(files.setAttributes(made.handle, {}), FileFault::none);
  EXPECT_EQ(files.attributes(made.path), FileAttributes{});
  EXPECT_EQ(files.close(made.handle), FileFault::none);
  EXPECT_EQ(files.remove(made.path), FileFault::none);
}

}  // namespace
}  // namespace tintwell
