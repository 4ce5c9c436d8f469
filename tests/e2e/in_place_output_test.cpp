// SPDX-License-Identifier: MIT
// An output in a folder that takes no new file, as an ordinary user meets it: it is
// written where it is, but only once its entry has closed without fault.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "quiet_run.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;

// Root acts as nobody (permission bits do not refuse root); anyone else as itself.
std::vector<std::string> asOrdinaryUser() {
  if (::geteuid() != 0) return {};
  return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
}

ino_t inodeOf(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST(InPlaceOutputTest, AFailingEntryLeavesTheOutputOfAReadOnlyFolderAsItWas) {
  if (::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) != 0)
    GTEST_SKIP() << "needs setpriv to act as an ordinary user";
  WorkFolder work;
  fs::create_directory(work.path() / "ro");
  work.write("ro/a.ans", "OLD");
  work.write("tintwell.cfg", "a.txt ro/a.ans red\n");
  // A line past the text limit: the entry fails with code 5 after its header.
  work.write("a.txt", std::string(40000, 'x') + "\r\n");
  if (::geteuid() == 0) {
    for (const char* name : {"", "ro", "ro/a.ans", "tintwell.cfg", "a.txt"})
      ASSERT_EQ(::chown((work.path() / name).c_str(), nobody, nobody), 0) << name;
  }
  ASSERT_EQ(::chmod((work.path() / "ro").c_str(), 0555), 0);
  const ino_t before = inodeOf(work.path() / "ro/a.ans");

  EXPECT_EQ(runIn(work, {"-q"}, asOrdinaryUser()).status, 5);
  EXPECT_EQ(work.read("ro/a.ans"), "OLD");

  work.write("a.txt", "Board news\r\n");
  EXPECT_EQ(runIn(work, {"-q"}, asOrdinaryUser()).status, 0);
  EXPECT_EQ(work.read("ro/a.ans"), "\x1b[0;31m\x1b[2J\r\n\x1b[0;31mBoard news\r\n");
  EXPECT_EQ(inodeOf(work.path() / "ro/a.ans"), before);
  ::chmod((work.path() / "ro").c_str(), 0755);
}

}  // namespace
}  // namespace tintwell::e2e
