// SPDX-License-Identifier: MIT
// A bulletin missing from a directory that has no room for a new file.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e_support.h"
#include "plain_run.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

// A mount namespace of the process's own, with a small file system of `inodes`
// inodes (its root directory takes one) on the folder "bulletins".
bool mountBulletins(int inodes) {
  const std::string options = "size=64k,nr_inodes=" + std::to_string(inodes);
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("none", "bulletins", "tmpfs", 0, options.c_str()) == 0;
}

bool canMountBulletins(const WorkFolder& folder) {
  const pid_t child = fork();
  if (child == 0) _exit(chdir(folder.path().c_str()) == 0 && mountBulletins(1) ? 0 : 1);
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The probe learns it without making anything: the directory stays as it was.
TEST(FullDirectory, AMissingBulletinThereIsTooManyFiles) {
  struct Case {
    const char* name;
    int inodes;
    int exitStatus;
    std::string stderrText;
  };
  const Case cases[] = {
      {"no inode left", 1, 67,
       "tintwell: tintwell.cfg, line 1: bulletins/news.txt: error 67: too many files\n"},
      {"room for more", 16, 1,
       "tintwell: tintwell.cfg, line 1: bulletins/news.txt: bulletin not found or empty\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkFolder folder;
    folder.write("tintwell.cfg", crlfLines({"bulletins/news.txt news.ans red"}));
    std::filesystem::create_directory(folder.path() / "bulletins");
    if (!canMountBulletins(folder)) GTEST_SKIP() << "cannot mount a file system here";
    PlainOptions options;
    options.arguments = {"-q"};
    options.errors = givenFd(open((folder.path() / "stderr.txt").c_str(),
                                  O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    const int inodes = c.inodes;
    options.prepare = [inodes] {
      return mountBulletins(inodes) && std::filesystem::is_empty("bulletins");
    };
    PlainRun run(folder.path(), options);
    close(options.errors.fd);
    run.waitForEnd();
    ASSERT_FALSE(run.timedOut());
    EXPECT_EQ(run.exitStatus(), c.exitStatus) << "ended by signal " << run.terminatingSignal();
    EXPECT_EQ(folder.read("stderr.txt"), c.stderrText);
  }
}

}  // namespace
}  // namespace tintwell::e2e
