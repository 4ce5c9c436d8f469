// SPDX-License-Identifier: MIT
#include "platform/path_walk.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/real_folder_test.h"

namespace tintwell {
namespace {

namespace fs = std::filesystem;

// Checks how a path is walked through links, and which links and special files are refused in a
// folder that everyone may write to. The tests build a real tree with a shared and an ordinary
// folder and give some entries to this second user. They compare the fault, the existence and the
// final path that walkPath() reports, then put the same ownership rule directly to
// sharedFolderRefusal(). Giving files away takes the superuser, so other runs skip both tests.
constexpr uid_t otherUser = 65534;

class PathWalkTest : public RealFolderTest {
 protected:
  void SetUp() override {
    RealFolderTest::SetUp();
    // Mode 01777 lets everyone write and sets the sticky bit, as on /tmp. It is set by chmod after
    // the folder is made, because the umask does not apply to chmod.
    fs::create_directory(path("shared"));
    ::chmod(path("shared").c_str(), 01777);
    // The ordinary folder keeps its default mode and serves as the contrast: entries refused in
    // shared are accepted here.
    fs::create_directory(path("board"));
    writeFile("board/news.ans", "news");
  }
  // The target is stored as written and need not exist, which allows dangling links and loops. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void link(const std::string& target, const std::string& name, uid_t owner) const {
    fs::create_symlink(target, path(name));
    if (owner != ::geteuid()) {
      // lchown changes the link itself, where chown would follow it and change the target's owner.
      ASSERT_EQ(::lchown(path(name).c_str(), owner, owner), 0) << name;
    }
  }
};

// Every link on the way is followed, in the last part or in a folder's, however its
// target is written, and a link of another user is refused only in a shared folder.
TEST_F(PathWalkTest, FollowsLinksPartByPartUnderTheSharedFoldersRule) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a link to another user";
  const uid_t runner = ::geteuid();
  // A relative target counts from the folder that holds the link, so ../board leads from shared to
  // its sibling.
  link("../board/news.ans", "shared/mine.ans", runner);
  link("../board/news.ans", "shared/theirs.ans", otherUser);
  link("../board", "shared/folder", otherUser);
  link("mine.ans", "shared/chain.ans", runner);
  // The runner owns this link, but it leads to one that the other user owns in the same folder. It
  // is refused too, so the rule is applied to each link in a chain and not just to the first.
  link("theirs.ans", "shared/through-theirs.ans", runner);
  link(path("shared/mine.ans"), "board/absolute.ans", otherUser);
  link("../board/./missing.ans", "shared/dangling.ans", runner);
  // The link names itself, so following it would never end. The walk has to report a fault
  // instead.
  link("loop.ans", "board/loop.ans", runner);
  link("news.ans", "board/plain-link.ans", otherUser);
  ASSERT_EQ(::mkfifo(path("shared/their.fifo").c_str(), 0666), 0);
  ASSERT_EQ(::chown(path("shared/their.fifo").c_str(), otherUser, otherUser), 0);
  ASSERT_EQ(::mkfifo(path("shared/my.fifo").c_str(), 0666), 0);
  ASSERT_EQ(::mknod(path("shared/their.null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  ASSERT_EQ(::chown(path("shared/their.null").c_str(), otherUser, otherUser), 0);
  ASSERT_EQ(::mkfifo(path("board/their.fifo").c_str(), 0666), 0);
  ASSERT_EQ(::chown(path("board/their.fifo").c_str(), otherUser, otherUser), 0);

  struct Case {
    std::string name;
    FileFault fault;
    bool exists;
    // Where the walk should end, relative to the test folder. A missing last part is no fault: the
    // path is still given with exists false, as for shared/dangling.ans, which ends at
    // board/missing.ans. It stays empty for faults, where the final path is not compared.
    std::string finalName;
  };
  const Case cases[] = {
      {"shared/mine.ans", FileFault::none, true, "board/news.ans"},
      {"shared/chain.ans", FileFault::none, true, "board/news.ans"},
      {"shared/theirs.ans", FileFault::linkInSharedFolder, false, ""},
      {"shared/through-theirs.ans", FileFault::linkInSharedFolder, false, ""},
      {"shared/folder/news.ans", FileFault::linkInSharedFolder, false, ""},
      // Outside a shared folder anyone's link is followed, also into one.
      {"board/absolute.ans", FileFault::none, true, "board/news.ans"},
      {"board/plain-link.ans", FileFault::none, true, "board/news.ans"},
      {"shared/dangling.ans", FileFault::none, false, "board/missing.ans"},
      {"shared/missing.ans", FileFault::none, false, "shared/missing.ans"},
      {"none/news.ans", FileFault::pathNotFound, false, ""},
      {"board/news.ans/more", FileFault::pathNotFound, false, ""},
      {"board/loop.ans", FileFault::other, false, ""},
      {"shared/their.fifo", FileFault::deviceInSharedFolder, false, ""},
      {"shared/their.null", FileFault::deviceInSharedFolder, false, ""},
      {"shared/my.fifo", FileFault::none, true, "shared/my.fifo"},
      {"board/their.fifo", FileFault::none, true, "board/their.fifo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each path is walked with an empty start and with the test folder as start, and both have to
    // give the same result.
    for (const std::string& start : {std::string(), folder}) {
      const WalkedPath walked = walkPath(path(c.name), start);
      EXPECT_EQ(walked.fault, c.fault);
      EXPECT_EQ(walked.exists, c.exists);
      if (c.fault == FileFault::none) {
        EXPECT_EQ(walked.finalPath, path(c.finalName));
      }
    }
  }
}

// The rule as an open meets it, after the walk: a FIFO of another user planted in a
// shared folder is not taken; a folder or plain file anywhere is.
TEST_F(PathWalkTest, AFileFoundAtTheEndIsRefusedByTheSameRule) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  ASSERT_EQ(::mkfifo(path("shared/their.fifo").c_str(), 0666), 0);
  ASSERT_EQ(::chown(path("shared/their.fifo").c_str(), otherUser, otherUser), 0);
  writeFile("shared/theirs.txt", "text");
  ASSERT_EQ(::chown(path("shared/theirs.txt").c_str(), otherUser, otherUser), 0);
  // lstat describes the entry itself and opens nothing. Opening a FIFO for reading could block
  // until a writer came.
  struct stat status {};
  ASSERT_EQ(::lstat(path("shared/their.fifo").c_str(), &status), 0);
  EXPECT_EQ(sharedFolderRefusal(status, path("shared")), FileFault::deviceInSharedFolder);
  // The same status gives another answer with another folder, though the FIFO does not lie in
  // board: the verdict rests on the folder passed in.
  EXPECT_EQ(sharedFolderRefusal(status, path("board")), FileFault::none);
  ASSERT_EQ(::lstat(path("shared/theirs.txt").c_str(), &status), 0);
  // The owner alone is no ground for refusal, since a plain file of the other user is accepted
  // even in the shared folder.
  EXPECT_EQ(sharedFolderRefusal(status, path("shared")), FileFault::none);
}

}  // namespace
}  // namespace tintwell
