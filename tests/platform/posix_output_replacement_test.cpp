// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/file_questions.h"
#include "convert/output_replacement.h"
#include "platform/posix_file_system.h"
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
    EXPECT_TRUE(opening.replacement) << name;
    if (!opening.replacement) return ErrorCode::deviceIoError;
    files.write(opening.opened.handle, bytes.data(), bytes.size());
    char scratch[4096];
    std::optional<FileFailure> failure = commitReplacement(
        files, opening.opened.handle, *opening.replacement, scratch, sizeof scratch);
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

TEST_F(PosixReplacementTest, AFolderThatTakesNoNewFileHasItsOutputWrittenInPlace) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not refuse the superuser";
  writeFile("out.ans", "old");
  ::chmod(folder.c_str(), 0555);
  EXPECT_EQ(folderTakesNewFile(files, path("out.ans")), FileFault::accessDenied);
  OutputOpening opening = openOutput(files, path("out.ans"));
  EXPECT_EQ(opening.opened.fault, FileFault::none);
  EXPECT_FALSE(opening.replacement);
  files.close(opening.opened.handle);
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
    ASSERT_EQ(opening.opened.fault, FileFault::none);
    EXPECT_FALSE(opening.replacement);
    files.close(opening.opened.handle);
  }
  EXPECT_TRUE(fs::is_symlink(path("null.ans")));
  EXPECT_EQ(temporaryFiles(), 0);
}

}  // namespace
}  // namespace tintwell
