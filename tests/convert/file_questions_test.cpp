// SPDX-License-Identifier: MIT
#include "convert/file_questions.h"

#include <gtest/gtest.h>

#include <string>

#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::MemoryFileSystem;

constexpr std::uint32_t runner = 1000;
constexpr std::uint32_t folderOwner = 0;
constexpr std::uint32_t stranger = 65534;

// A board folder and a shared one (sticky, writable by all, root's), with links and
// FIFOs of the runner, the shared folder's owner and a stranger in them.
class WalkTest : public ::testing::Test {
 protected:
  WalkTest() {
    files.setProcessOwner(runner, runner);
    files.addFile("/work/board/news.ans", "news");
    files.makeDirectory("/tmp");
    files.setPermissions("/tmp", 01777);
    files.setOwner("/tmp", folderOwner, folderOwner);
    link("/work/board/news.ans", "/tmp/mine.ans", runner);
    link("/work/board/news.ans", "/tmp/roots.ans", folderOwner);
    link("/work/board/news.ans", "/tmp/theirs.ans", stranger);
    link("/work/board", "/tmp/folder", stranger);
    link("/tmp/mine.ans", "/tmp/chain.ans", runner);
    link("/tmp/theirs.ans", "/tmp/through-theirs.ans", runner);
    link("/tmp/missing.ans", "/tmp/dangling-theirs.ans", stranger);
    link("./../missing.ans", "/work/board/sub/dangling.ans", runner);
    link("news.ans", "/work/board/plain-link.ans", stranger);
    link("/work/board/loop.ans", "/work/board/loop.ans", runner);
    device("/tmp/their.fifo", stranger);
    device("/tmp/my.fifo", runner);
    device("/work/board/their.fifo", stranger);
  }
  void link(const std::string& target, const std::string& name, std::uint32_t owner) {
    files.addSymbolicLink(target, name);
    files.setOwner(name, owner, owner);
  }
  void device(const std::string& name, std::uint32_t owner) {
    files.addDevice(name);
    files.setOwner(name, owner, owner);
  }

  MemoryFileSystem files;
};

// Every link on the way is followed, in the last part or in a folder's, however its
// target is written; in a shared folder only the runner's and the folder owner's.
TEST_F(WalkTest, FollowsLinksPartByPartUnderTheSharedFoldersRule) {
  struct Case {
    std::string path;
    FileFault fault;
    bool exists;
    std::string finalPath;
  };
  const Case cases[] = {
      {"/tmp/mine.ans", FileFault::none, true, "/work/board/news.ans"},
      {"/tmp/roots.ans", FileFault::none, true, "/work/board/news.ans"},
      {"/tmp/chain.ans", FileFault::none, true, "/work/board/news.ans"},
      {"/tmp/theirs.ans", FileFault::linkInSharedFolder, false, ""},
      {"/tmp/through-theirs.ans", FileFault::linkInSharedFolder, false, ""},
      {"/tmp/folder/news.ans", FileFault::linkInSharedFolder, false, ""},
      {"/tmp/dangling-theirs.ans", FileFault::linkInSharedFolder, false, ""},
      // Outside a shared folder anyone's link is followed.
      {"/work/board/plain-link.ans", FileFault::none, true, "/work/board/news.ans"},
      {"/work/board/sub/dangling.ans", FileFault::none, false, "/work/board/missing.ans"},
      {"/tmp/missing.ans", FileFault::none, false, "/tmp/missing.ans"},
      {"/work/none/news.ans", FileFault::pathNotFound, false, ""},
      {"/work/board/news.ans/more", FileFault::pathNotFound, false, ""},
      {"/work/board/loop.ans", FileFault::other, false, ""},
      {"/tmp/their.fifo", FileFault::deviceInSharedFolder, false, ""},
      {"/tmp/my.fifo", FileFault::none, true, "/tmp/my.fifo"},
      {"/work/board/their.fifo", FileFault::none, true, "/work/board/their.fifo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const WalkedPath walked = walkPath(files, c.path);
    EXPECT_EQ(walked.fault, c.fault);
    EXPECT_EQ(walked.exists, c.exists);
    EXPECT_EQ(walked.finalPath, c.finalPath);
  }
}

// The probe, the output's description and the reader's open all go by the walk.
TEST_F(WalkTest, EveryQuestionAndOpenMeetsTheRule) {
  EXPECT_EQ(examine(files, "/tmp/theirs.ans").fault, FileFault::linkInSharedFolder);
  EXPECT_EQ(describeOutput(files, "/tmp/dangling-theirs.ans").fault, FileFault::linkInSharedFolder);
  EXPECT_EQ(describeOutput(files, "/tmp/their.fifo").fault, FileFault::deviceInSharedFolder);
  EXPECT_EQ(openWalkedForReading(files, "/tmp/folder/news.ans").fault,
            FileFault::linkInSharedFolder);
  const OpenResult opened = openWalkedForReading(files, "/tmp/chain.ans");
  ASSERT_EQ(opened.fault, FileFault::none);
  files.close(opened.handle);
  EXPECT_EQ(files.openHandleCount(), 0);
}

}  // namespace
}  // namespace tintwell
