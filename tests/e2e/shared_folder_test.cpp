// SPDX-License-Identifier: MIT
// A folder anyone may write to (sticky, as /tmp or a board's upload folder), with a
// second user who plants names in it for the run to meet: what the run follows and
// opens there is only what the runner or the folder's owner put there.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "quiet_run.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;
constexpr uid_t stranger = 65533;  // a third user, with no name of its own

const std::string red = "\x1b[0;31m";
const std::string news = red + "\x1b[2J\r\n" + red + "Board news\r\n";
const std::string linkRefused =
    "error 75: path/file access error (a link in a shared folder, not followed)\n";
const std::string fifoRefused =
    "error 75: path/file access error (a FIFO or device in a shared folder, not opened)\n";

std::vector<std::string> as(uid_t user) {
  const std::string id = std::to_string(user);
  return {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--"};
}

// A board folder `board` under a work folder anyone may enter, shared by everyone
// and owned by root, with its configuration and bulletin; `secret` beside it is
// root's alone.
class SharedFolder {
 public:
  SharedFolder() {
    fs::permissions(work.path(), fs::perms(0755));
    ::mkdir(board().c_str(), 0755);
    ::chmod(board().c_str(), 01777);
    work.write("secret", "root only");
    ::chmod((work.path() / "secret").c_str(), 0600);
    work.write("board/news.txt", "Board news\r\n");
  }
  std::string board() const { return (work.path() / "board").string(); }
  // Runs `command` as `user` in the board folder; fails the test when it fails.
  void plant(uid_t user, const std::vector<std::string>& command) const {
    std::vector<std::string> shell = {"-c", "cd board && exec \"$@\"", "sh"};
    shell.insert(shell.end(), command.begin(), command.end());
    const Ended planted =
        runIn(work, shell, user == 0 ? std::vector<std::string>{} : as(user), "sh");
    EXPECT_EQ(planted.status, 0) << command.front() << ": " << planted.stderrText;
  }

  WorkFolder work;
};

bool canActAsAnotherUser() {
  return ::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) == 0;
}

struct Case {
  const char* name;
  std::function<void(const SharedFolder&)> plant;
  std::string entry;
  int status;
  std::string refusal;  // what the stderr line tells after the entry's place
  std::function<void(const SharedFolder&)> after;
};

void expectSecretKept(const SharedFolder& shared) {
  EXPECT_EQ(shared.work.read("secret"), "root only");
}

// Root's run, as from cron, meets what the user nobody planted; --check tells the
// same beforehand.
TEST(SharedFolderTest, RootFollowsNoLinkAndOpensNoFifoThatAnotherUserPlanted) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "needs root and setpriv to act as a second user";
  const Case cases[] = {
      {"another user's link to a root-only file",
       [](const SharedFolder& s) {
         s.plant(nobody, {"ln", "-s", "../secret", "news.ans"});
       },
       "news.txt news.ans red", 75, "news.ans: " + linkRefused, expectSecretKept},
      {"another user's link to a missing name, which root would make",
       [](const SharedFolder& s) {
         s.plant(nobody, {"ln", "-s", "../made.ans", "news.ans"});
       },
       "news.txt news.ans red", 75, "news.ans: " + linkRefused,
       [](const SharedFolder& s) { EXPECT_EQ(s.work.read("made.ans"), std::nullopt); }},
      {"root's own link on to another user's link",
       [](const SharedFolder& s) {
         s.plant(0, {"ln", "-s", "hop.ans", "news.ans"});
         s.plant(nobody, {"ln", "-s", "../secret", "hop.ans"});
       },
       "news.txt news.ans red", 75, "news.ans: " + linkRefused, expectSecretKept},
      {"another user's link as the bulletin, to a root-only file",
       [](const SharedFolder& s) {
         s.plant(nobody, {"ln", "-s", "../secret", "planted.txt"});
       },
       "planted.txt news.ans red", 75, "planted.txt: " + linkRefused,
       [](const SharedFolder& s) { EXPECT_EQ(s.work.read("board/news.ans"), std::nullopt); }},
      {"another user's FIFO as the output",
       [](const SharedFolder& s) {
         s.plant(nobody, {"mkfifo", "news.ans"});
       },
       "news.txt news.ans red", 75, "news.ans: " + fifoRefused, nullptr},
      {"another user's FIFO as the bulletin",
       [](const SharedFolder& s) {
         s.plant(nobody, {"mkfifo", "planted.txt"});
       },
       "planted.txt news.ans red", 75, "planted.txt: " + fifoRefused, nullptr},
      {"root's own link is followed",
       [](const SharedFolder& s) {
         s.plant(0, {"ln", "-s", "../kept.ans", "news.ans"});
       },
       "news.txt news.ans red", 0, "",
       [](const SharedFolder& s) { EXPECT_EQ(s.work.read("kept.ans"), news); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* mode : {"--check", "-q"}) {
      SCOPED_TRACE(mode);
      SharedFolder shared;
      shared.work.write("board/tintwell.cfg", c.entry + "\r\n");
      c.plant(shared);
      const Ended ended = runIn(shared.work, {mode, "-C", "board"});
      EXPECT_EQ(ended.status, c.status);
      EXPECT_EQ(ended.stderrText,
                c.refusal.empty() ? "" : "tintwell: tintwell.cfg, line 1: " + c.refusal);
      if (c.after && std::string(mode) == "-q") c.after(shared);
    }
  }
}

// An ordinary user's run follows its own links and those of the folder's owner in a
// shared folder, and refuses a third user's.
TEST(SharedFolderTest, AUserFollowsItsOwnLinksAndTheFolderOwnersOnly) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "needs root and setpriv to act as a second user";
  struct Row {
    const char* name;
    uid_t linkOwner;
    int status;
    std::string stderrText;
  };
  const Row rows[] = {
      {"the runner's own link", nobody, 0, ""},
      {"the folder owner's link", 0, 0, ""},
      {"a third user's link", stranger, 75,
       "tintwell: tintwell.cfg, line 1: news.ans: " + linkRefused},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SharedFolder shared;
    // The program where the second user may run it.
    const fs::path program = shared.work.path() / "tintwell";
    fs::copy_file(TINTWELL_BINARY, program);
    fs::permissions(program, fs::perms(0755));
    shared.work.write("board/tintwell.cfg", "news.txt news.ans red\r\n");
    shared.plant(row.linkOwner, {"ln", "-s", "real.ans", "news.ans"});
    const Ended ended = runIn(shared.work, {"-q", "-C", "board"}, as(nobody), program.string());
    EXPECT_EQ(ended.status, row.status);
    EXPECT_EQ(ended.stderrText, row.stderrText);
    EXPECT_EQ(shared.work.read("board/real.ans"),
              row.status == 0 ? std::optional(news) : std::nullopt);
  }
}

}  // namespace
}  // namespace tintwell::e2e
