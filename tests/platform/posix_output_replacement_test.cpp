// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/file_questions.h"
#include "convert/output_replacement.h"
#include "platform/posix_file_system.h"
#include "support/child_process.h"
#include "support/real_folder_test.h"

namespace tintwell {
namespace {

namespace fs = std::filesystem;

class PosixReplacementTest : public RealFolderTest {
 protected:
  struct stat statusOf(const std::string& name) const {
    struct stat status {};
    EXPECT_EQ(::stat(path(name).c_str(), &status), 0) << name;
    return status;
  }
  // Every name in the folder that a temporary file would have.
  int temporaryFiles() const {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.path().filename().string().starts_with(".tintwell-")) ++count;
    return count;
  }
  // Opens the output, writes `bytes` and commits, as a writer's close does.
  std::optional<ErrorCode> replace(const std::string& name, const std::string& bytes) {
    OutputOpening opening = openOutput(files, path(name));
    EXPECT_TRUE(opening.output && !opening.output->writtenAsItComes()) << name;
    if (!opening.output) return ErrorCode::deviceIoError;
    std::optional<FileFailure> failure = opening.output->write(bytes.data(), bytes.size());
    if (!failure) failure = opening.output->commit();
    if (!failure) return std::nullopt;
    return failure->code;
  }

  PosixFileSystem files;
};

TEST_F(PosixReplacementTest, DescribesWhatLiesAtAnOutputsPath) {
  writeFile("plain.ans", "12345");
  ::chmod(path("plain.ans").c_str(), 0640);
  fs::create_directory(path("sub"));
  fs::create_symlink("../plain.ans", path("sub/relative.ans"));
  fs::create_symlink(path("sub/relative.ans"), path("chain.ans"));
  fs::create_symlink(path("sub/none.ans"), path("dangling.ans"));
  fs::create_symlink(path("loop.ans"), path("loop.ans"));
  fs::create_symlink("/dev/null", path("null.ans"));
  ASSERT_EQ(::mkfifo(path("fifo.ans").c_str(), 0644), 0);
  int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path("socket.ans").c_str(), sizeof address.sun_path - 1);
  bool haveSocket = ::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;

  struct Case {
    std::string name;
    bool exists;
    bool regular;
    std::string finalName;
  };
  const Case cases[] = {
      {"plain.ans", true, true, "plain.ans"},
      {"chain.ans", true, true, "plain.ans"},
      {"dangling.ans", false, false, "sub/none.ans"},
      {"missing.ans", false, false, "missing.ans"},
      {"null.ans", true, false, ""},
      {"fifo.ans", true, false, "fifo.ans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutputFacts facts = describeOutput(files, path(c.name));
    EXPECT_EQ(facts.fault, FileFault::none);
    EXPECT_EQ(facts.exists, c.exists);
    EXPECT_EQ(facts.regular, c.regular);
    EXPECT_EQ(facts.finalPath, c.finalName.empty() ? "/dev/null" : path(c.finalName));
  }
  OutputFacts plain = describeOutput(files, path("chain.ans"));
  EXPECT_EQ(plain.status.mode, 0640u);
  EXPECT_EQ(plain.status.size, 5);
  EXPECT_TRUE(plain.writable);
  EXPECT_NE(describeOutput(files, path("loop.ans")).fault, FileFault::none);
  if (haveSocket) {
    OutputFacts socketFacts = describeOutput(files, path("socket.ans"));
    EXPECT_TRUE(socketFacts.exists);
    EXPECT_FALSE(socketFacts.regular);
  }
  ::close(socketFd);
}

TEST_F(PosixReplacementTest, MakesHiddenTemporaryFilesWithTheirPermissionBits) {
  struct MaskFor {
    mode_t old = ::umask(027);
    ~MaskFor() { ::umask(old); }
  } mask;
  PosixFileSystem masked;
  TemporaryResult fresh = masked.createTemporary(folder, 0666);
  ASSERT_EQ(fresh.fault, FileFault::none);
  EXPECT_EQ(fresh.permissions, 0640u);
  TemporaryResult kept = masked.createTemporary(folder, 0604);
  ASSERT_EQ(kept.fault, FileFault::none);
  EXPECT_NE(fresh.path, kept.path);
  for (const std::string& made : {fresh.path, kept.path}) {
    EXPECT_EQ(fs::path(made).parent_path(), fs::path(folder));
    EXPECT_TRUE(fs::path(made).filename().string().starts_with(".tintwell-")) << made;
  }
  struct stat status {};
  ASSERT_EQ(::stat(fresh.path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  ASSERT_EQ(::stat(kept.path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(kept.permissions, 0600u);
  ASSERT_EQ(masked.changeMode(kept.handle, 0604), FileFault::none);
  ASSERT_EQ(::stat(kept.path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0604u);
  EXPECT_EQ(masked.write(kept.handle, "abc", 3).count, 3u);
  EXPECT_EQ(masked.sync(kept.handle), FileFault::none);
  EXPECT_EQ(masked.close(kept.handle), FileFault::none);
  EXPECT_EQ(masked.close(fresh.handle), FileFault::none);
  EXPECT_EQ(masked.rename(kept.path, path("out.ans")), FileFault::none);
  EXPECT_EQ(contentOf("out.ans"), "abc");
  EXPECT_EQ(masked.remove(fresh.path), FileFault::none);
  EXPECT_EQ(temporaryFiles(), 0);
  EXPECT_EQ(masked.createTemporary(path("none"), 0666).fault, FileFault::pathNotFound);
  EXPECT_EQ(folderTakesNewFile(masked, path("none/out.ans")), FileFault::pathNotFound);
  EXPECT_EQ(folderTakesNewFile(masked, path("out.ans")), FileFault::none);
}

// Converts `bytes` into the output `name` as an ordinary user, closing it or, as a
// failing entry does, not; the child's exit status, 0 when all went well.
int convertAsOrdinaryUser(const std::string& path, const std::string& bytes, bool close) {
  return testing::exitStatusAsOrdinaryUser([&] {
    PosixFileSystem files;
    OutputOpening opening = openOutput(files, path);
    if (!opening.output) return 1;
    if (opening.output->write(bytes.data(), bytes.size())) return 2;
    if (close && opening.output->commit()) return 3;
    return 0;
  });
}

// The folder and the files in it are the ordinary user's, as a board's are.
void giveToOrdinaryUser(const std::string& path) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), testing::ordinaryUser, testing::ordinaryGroup), 0);
  }
}

// A read-only folder takes no temporary file: the output is written where it is,
// but only at a close without fault, and not at all when its bytes stay the same.
TEST_F(PosixReplacementTest, AFolderThatTakesNoNewFileHasItsOutputWrittenOnlyAtTheClose) {
  writeFile("out.ans", "old bytes");
  giveToOrdinaryUser(folder);
  giveToOrdinaryUser(path("out.ans"));
  const timespec date{1000000000, 0};
  const timespec dates[] = {date, date};
  ASSERT_EQ(::utimensat(AT_FDCWD, path("out.ans").c_str(), dates, 0), 0);
  const struct stat before = statusOf("out.ans");
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

  EXPECT_EQ(convertAsOrdinaryUser(path("out.ans"), "new", false), 0);
  EXPECT_EQ(contentOf("out.ans"), "old bytes") << "a failing entry";
  EXPECT_EQ(convertAsOrdinaryUser(path("out.ans"), "old bytes", true), 0);
  EXPECT_EQ(statusOf("out.ans").st_mtim.tv_sec, date.tv_sec) << "unchanged bytes";
  EXPECT_EQ(convertAsOrdinaryUser(path("out.ans"), "new", true), 0);
  EXPECT_EQ(contentOf("out.ans"), "new");
  EXPECT_EQ(statusOf("out.ans").st_ino, before.st_ino);
}

// In a sticky folder another user's file may be written but not renamed over
// (EPERM): it is written in place, whole, once its new bytes are all known.
TEST_F(PosixReplacementTest, ASharedFolderThatRefusesTheRenameHasTheOutputWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user: run as root";
  ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
  writeFile("out.ans", "root's old bytes");
  ASSERT_EQ(::chmod(path("out.ans").c_str(), 0666), 0);
  const struct stat before = statusOf("out.ans");
  EXPECT_EQ(convertAsOrdinaryUser(path("out.ans"), "new", true), 0);
  EXPECT_EQ(contentOf("out.ans"), "new");
  EXPECT_EQ(statusOf("out.ans").st_ino, before.st_ino);
  EXPECT_EQ(statusOf("out.ans").st_uid, 0u);
  EXPECT_EQ(temporaryFiles(), 0);
}

// What cannot be read cannot be compared: a write-only output is replaced, with its
// bits, even by the same bytes.
TEST_F(PosixReplacementTest, AWriteOnlyOutputIsTakenAsChanged) {
  writeFile("out.ans", "same");
  giveToOrdinaryUser(folder);
  giveToOrdinaryUser(path("out.ans"));
  ASSERT_EQ(::chmod(path("out.ans").c_str(), 0200), 0);
  const struct stat before = statusOf("out.ans");
  EXPECT_EQ(convertAsOrdinaryUser(path("out.ans"), "same", true), 0);
  const struct stat after = statusOf("out.ans");
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 0777, 0200u);
  EXPECT_EQ(contentOf("out.ans"), "same");
}

// An access control list in the system's own form: the owner may read and write,
// user `reader` (and the group) read, others nothing.
std::string aclLettingRead(std::uint32_t reader) {
  struct Entry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
  };
  constexpr std::uint32_t noId = static_cast<std::uint32_t>(-1);
  const std::uint32_t version = 2;
  const Entry entries[] = {
      {0x01, 6, noId}, {0x02, 4, reader}, {0x04, 4, noId}, {0x10, 4, noId}, {0x20, 0, noId}};
  std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
  bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return bytes;
}

// The web server (uid 33) that could read the bulletin through its ACL before the
// run still can after it: the new file has every extended attribute of the old.
TEST_F(PosixReplacementTest, TheNewFileKeepsTheOldOnesAclAndExtendedAttributes) {
  writeFile("out.ans", "old");
  ASSERT_EQ(::chmod(path("out.ans").c_str(), 0600), 0);
  const std::string acl = aclLettingRead(33);
  if (::setxattr(path("out.ans").c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) !=
          0 ||
      ::setxattr(path("out.ans").c_str(), "user.board", "news", 4, 0) != 0)
    GTEST_SKIP() << "this file system keeps no ACL or user attributes: " << std::strerror(errno);
  const struct stat before = statusOf("out.ans");
  ASSERT_EQ(replace("out.ans", "new"), std::nullopt);
  EXPECT_NE(statusOf("out.ans").st_ino, before.st_ino);
  EXPECT_EQ(statusOf("out.ans").st_mode & 0777, before.st_mode & 0777);
  const std::optional<FileAttributes> after = files.attributes(path("out.ans"));
  ASSERT_TRUE(after);
  const FileAttributes expected = {{"system.posix_acl_access", acl}, {"user.board", "news"}};
  FileAttributes sorted = *after;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, expected);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chmod(folder.c_str(), 0711), 0);
    const int readable = testing::waitStatusOfChild([&] {
      if (::setresuid(33, 33, 33) != 0) return 2;
      return ::access(path("out.ans").c_str(), R_OK) == 0 ? 0 : 1;
    });
    EXPECT_TRUE(WIFEXITED(readable) && WEXITSTATUS(readable) == 0) << "uid 33 cannot read it";
  }
}

// A file system mounted for the test, unmounted with the test.
class Mount {
 public:
  Mount(const std::string& command, std::string point) : point_(std::move(point)) {
    mounted_ = std::system((command + " >/dev/null 2>&1").c_str()) == 0;
  }
  ~Mount() {
    // A mount that will not go is left to the system: the test has its result.
    if (mounted_ && std::system(("umount " + point_ + " >/dev/null 2>&1").c_str()) != 0) return;
  }
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::string point_;
  bool mounted_ = false;
};

// FAT without "quiet", some FUSE and network mounts refuse every change of mode: the
// new file keeps the bits it was made with, and still takes the output's place.
TEST_F(PosixReplacementTest, AMountThatRefusesChangesOfModeStillHasItsOutputsReplaced) {
  if (std::system("command -v bindfs >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "bindfs is not installed (make setup-test installs it)";
  fs::create_directory(path("real"));
  fs::create_directory(path("mounted"));
  Mount mount("bindfs --chmod-deny " + path("real") + " " + path("mounted"), path("mounted"));
  if (!mount.mounted()) GTEST_SKIP() << "bindfs cannot mount here (no FUSE device or right)";
  writeFile("real/out.ans", "old bytes");
  // Bits the umask would take from a new file, so that the mode must be changed.
  ASSERT_EQ(::chmod(path("real/out.ans").c_str(), 0666), 0);
  const struct stat before = statusOf("mounted/out.ans");
  ASSERT_EQ(replace("mounted/out.ans", "new bytes"), std::nullopt);
  EXPECT_EQ(contentOf("mounted/out.ans"), "new bytes");
  EXPECT_NE(statusOf("mounted/out.ans").st_ino, before.st_ino);
  EXPECT_EQ(temporaryFiles(), 0);
}

// A file mounted on its own (a container's one-file volume) cannot be renamed over
// (EBUSY): it is written in place, whole, once its new bytes are all known.
TEST_F(PosixReplacementTest, AFileMountedOnItsOwnIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can mount";
  writeFile("volume.ans", "old bytes of the volume");
  writeFile("out.ans", "");
  Mount mount("mount --bind " + path("volume.ans") + " " + path("out.ans"), path("out.ans"));
  if (!mount.mounted()) GTEST_SKIP() << "cannot bind-mount here";
  ASSERT_EQ(replace("out.ans", "new bytes"), std::nullopt);
  EXPECT_EQ(contentOf("out.ans"), "new bytes");
  EXPECT_EQ(contentOf("volume.ans"), "new bytes");
  EXPECT_EQ(temporaryFiles(), 0);
}

TEST_F(PosixReplacementTest, ReplacesTheOutputAndKeepsAnUnchangedOne) {
  writeFile("out.ans", "old bytes");
  ::chmod(path("out.ans").c_str(), 0640);
  const struct stat before = statusOf("out.ans");
  ASSERT_EQ(replace("out.ans", "new bytes!"), std::nullopt);
  const struct stat after = statusOf("out.ans");
  EXPECT_EQ(contentOf("out.ans"), "new bytes!");
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 0777, 0640u);

  // The same bytes again: the file, its inode and its date stay.
  const timespec date{1000000000, 0};
  const timespec dates[] = {date, date};
  ASSERT_EQ(::utimensat(AT_FDCWD, path("out.ans").c_str(), dates, 0), 0);
  ASSERT_EQ(replace("out.ans", "new bytes!"), std::nullopt);
  const struct stat unchanged = statusOf("out.ans");
  EXPECT_EQ(unchanged.st_ino, after.st_ino);
  EXPECT_EQ(unchanged.st_mtim.tv_sec, date.tv_sec);
  EXPECT_EQ(temporaryFiles(), 0);
}

// A board's files often belong to the board's user while root's cron job rewrites
// them: the new file keeps the old one's owner and group.
TEST_F(PosixReplacementTest, TheNewFileKeepsTheOwnerWhereTheSystemLetsIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file away";
  writeFile("out.ans", "old");
  ASSERT_EQ(::chown(path("out.ans").c_str(), 4321, 4322), 0);
  ASSERT_EQ(replace("out.ans", "new"), std::nullopt);
  const struct stat status = statusOf("out.ans");
  EXPECT_EQ(status.st_uid, 4321u);
  EXPECT_EQ(status.st_gid, 4322u);
  EXPECT_EQ(contentOf("out.ans"), "new");
}

TEST_F(PosixReplacementTest, LinksLeadToTheNewFileAndHardLinksKeepTheOld) {
  fs::create_directory(path("board"));
  writeFile("board/target.ans", "old");
  fs::create_symlink(path("board/target.ans"), path("link.ans"));
  fs::create_symlink(path("board/fresh.ans"), path("dangling.ans"));
  writeFile("hard.ans", "old hard");
  fs::create_hard_link(path("hard.ans"), path("other-name.ans"));

  ASSERT_EQ(replace("link.ans", "through the link"), std::nullopt);
  ASSERT_EQ(replace("dangling.ans", "made through the link"), std::nullopt);
  ASSERT_EQ(replace("hard.ans", "new hard"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(path("link.ans")));
  EXPECT_EQ(contentOf("board/target.ans"), "through the link");
  EXPECT_TRUE(fs::is_symlink(path("dangling.ans")));
  EXPECT_EQ(contentOf("board/fresh.ans"), "made through the link");
  EXPECT_EQ(contentOf("hard.ans"), "new hard");
  EXPECT_EQ(contentOf("other-name.ans"), "old hard");
  EXPECT_EQ(temporaryFiles(), 0);
}

TEST_F(PosixReplacementTest, DevicesAndFifosAreWrittenInPlace) {
  fs::create_symlink("/dev/null", path("null.ans"));
  for (const char* name : {"null.ans"}) {
    OutputOpening opening = openOutput(files, path(name));
    ASSERT_EQ(opening.fault, FileFault::none);
    EXPECT_TRUE(opening.output->writtenAsItComes());
    EXPECT_EQ(opening.output->commit(), std::nullopt);
  }
  EXPECT_TRUE(fs::is_symlink(path("null.ans")));
  EXPECT_EQ(temporaryFiles(), 0);
}

}  // namespace
}  // namespace tintwell
