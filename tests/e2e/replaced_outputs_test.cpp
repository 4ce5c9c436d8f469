// SPDX-License-Identifier: MIT
// Outputs on a live board: a caller reading an output while a run rewrites it sees
// the old file or the new one, never a part, whatever ends the run.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "work_folder.h"

extern char** environ;

namespace tintwell::e2e {
namespace {

const std::string red = "\x1b[0;31m";
const std::string blue = "\x1b[0;34m";

// The program run in `folder` without a terminal; stdout goes to `stdoutFile`
// (opened with `stdoutFlags`), or nowhere.
class Program {
 public:
  Program(const WorkFolder& folder, std::vector<std::string> arguments,
          const std::string& stdoutFile = "", int stdoutFlags = O_WRONLY | O_TRUNC | O_CREAT) {
    std::vector<std::string> all = {TINTWELL_BINARY, "-C", folder.path().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string out =
        stdoutFile.empty() ? "/dev/null" : (folder.path() / stdoutFile).string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), stdoutFlags, 0644);
    const std::string err = (folder.path() / "stderr.txt").string();
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Program() {
    if (pid_ > 0 && !ended()) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }
  bool ended() {
    if (status_) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = status;
    return true;
  }
  int wait() {
    if (!status_) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      status_ = status;
    }
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
  }
  void signal(int number) const { ::kill(pid_, number); }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

std::string converted(const std::string& prefix, const std::string& line, int lines) {
  std::string text = prefix + "\x1b[2J\r\n";
  const std::string one = prefix + line + "\r\n";
  text.reserve(text.size() + one.size() * static_cast<std::size_t>(lines));
  for (int i = 0; i < lines; ++i) text += one;
  return text;
}

std::string sourceOf(const std::string& line, int lines) {
  std::string text;
  const std::string one = line + "\r\n";
  text.reserve(one.size() * static_cast<std::size_t>(lines));
  for (int i = 0; i < lines; ++i) text += one;
  return text;
}

int temporaryFiles(const WorkFolder& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().starts_with(".tintwell-")) ++count;
  return count;
}

std::optional<std::int64_t> sizeOf(const WorkFolder& folder, const std::string& name) {
  struct stat status {};
  if (::stat((folder.path() / name).c_str(), &status) != 0) return std::nullopt;
  return status.st_size;
}

// A line of 80 bytes: a bulletin of `lines` of them takes a while to convert.
const std::string line80(80, 'x');
constexpr int bigBulletinLines = 1 << 20;  // 84 MB of output

// Every size a caller polling the output sees is the old one or the new one.
TEST(ReplacedOutputs, AReaderPollingDuringARewriteSeesOnlyTheOldOrTheNewSize) {
  WorkFolder folder;
  folder.write("tintwell.cfg", crlfLines({"big.txt big.ans red"}));
  folder.write("big.txt", sourceOf(line80, bigBulletinLines));
  const std::string old = "yesterday's bulletin\r\n";
  folder.write("big.ans", old);
  const std::int64_t newSize =
      static_cast<std::int64_t>(converted(red, line80, bigBulletinLines).size());

  Program run(folder, {"-q"});
  std::set<std::int64_t> seen;
  while (!run.ended()) {
    if (auto size = sizeOf(folder, "big.ans")) seen.insert(*size);
  }
  EXPECT_EQ(run.wait(), 0);
  seen.insert(*sizeOf(folder, "big.ans"));
  for (std::int64_t size : seen)
    EXPECT_TRUE(size == static_cast<std::int64_t>(old.size()) || size == newSize) << size;
  EXPECT_EQ(*sizeOf(folder, "big.ans"), newSize);
  EXPECT_EQ(temporaryFiles(folder), 0);
}

// A signal in the middle of the copy: the output is yesterday's, whole, and no
// temporary file is left. The signal is sent once the temporary file is made; on
// a machine fast enough to finish before that is seen, the bulletin grows.
TEST(ReplacedOutputs, ASignalMidWriteLeavesTheOldOutputWhole) {
  WorkFolder folder;
  folder.write("tintwell.cfg", crlfLines({"big.txt big.ans red"}));
  const std::string old = "yesterday's bulletin\r\n";
  bool caught = false;
  for (int lines = bigBulletinLines; !caught && lines <= 8 * bigBulletinLines; lines *= 2) {
    folder.write("big.txt", sourceOf(line80, lines));
    folder.write("big.ans", old);
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(), IN_CREATE), 0);
    Program run(folder, {"-q"});
    alignas(inotify_event) char events[4096];
    const ssize_t got = ::read(watch, events, sizeof events);  // the temporary file is made
    ::close(watch);
    ASSERT_GT(got, 0);
    run.signal(SIGTERM);
    const int status = run.wait();
    if (status == 0) continue;  // done before the signal came
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_EQ(temporaryFiles(folder), 0);
    // A signal that came after the file was replaced finds it new and whole.
    const std::optional<std::int64_t> size = sizeOf(folder, "big.ans");
    if (size != static_cast<std::int64_t>(old.size())) {
      EXPECT_EQ(size, static_cast<std::int64_t>(converted(red, line80, lines).size()));
      continue;
    }
    caught = true;
    EXPECT_EQ(folder.read("big.ans"), old);
  }
  EXPECT_TRUE(caught) << "every run ended before the signal";
}

// Redirected into one of its own outputs, a run's picture does not end up in the
// converted file, also when that file is appended to and its bytes do not change.
TEST(ReplacedOutputs, StandardOutputAsAnOutputDoesNotTakeThePicture) {
  WorkFolder folder;
  folder.write("tintwell.cfg", crlfLines({"news.txt news.ans red"}));
  folder.write("news.txt", crlfLines({"Board news"}));
  const std::string news = converted(red, "Board news", 1);
  {
    Program run(folder, {"-n", "-m"}, "news.ans");
    EXPECT_EQ(run.wait(), 0);
  }
  EXPECT_EQ(folder.read("news.ans"), news);
  {
    Program run(folder, {"-n", "-m"}, "news.ans", O_WRONLY | O_APPEND);
    EXPECT_EQ(run.wait(), 0);
  }
  EXPECT_EQ(folder.read("news.ans"), news);
}

// Two runs at once on the same output: it ends as one run's whole file.
TEST(ReplacedOutputs, TwoRunsAtOnceNeverMixAFile) {
  WorkFolder folder;
  constexpr int lines = 1 << 16;
  folder.write("a.cfg", crlfLines({"a.txt out.ans red"}));
  folder.write("b.cfg", crlfLines({"b.txt out.ans blue"}));
  folder.write("a.txt", sourceOf(std::string(80, 'a'), lines));
  folder.write("b.txt", sourceOf(std::string(80, 'b'), lines));
  const std::string a = converted(red, std::string(80, 'a'), lines);
  const std::string b = converted(blue, std::string(80, 'b'), lines);
  for (int round = 0; round < 8; ++round) {
    Program first(folder, {"-q", "-c", "a.cfg"});
    Program second(folder, {"-q", "-c", "b.cfg"});
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);
    const std::optional<std::string> out = folder.read("out.ans");
    ASSERT_TRUE(out);
    EXPECT_TRUE(*out == a || *out == b) << "round " << round << ": a mixed file";
  }
  EXPECT_EQ(temporaryFiles(folder), 0);
}

// A run that changes nothing leaves the outputs' dates alone: boards flag a
// bulletin as new by its date.
TEST(ReplacedOutputs, AnUnchangedOutputKeepsItsFileAndDate) {
  WorkFolder folder;
  folder.write("tintwell.cfg", crlfLines({"news.txt news.ans red"}));
  folder.write("news.txt", crlfLines({"Board news"}));
  {
    Program run(folder, {"-q"});
    ASSERT_EQ(run.wait(), 0);
  }
  const std::string path = (folder.path() / "news.ans").string();
  const timespec date{1000000000, 0};
  const timespec dates[] = {date, date};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), dates, 0), 0);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  {
    Program run(folder, {"-q"});
    ASSERT_EQ(run.wait(), 0);
  }
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, date.tv_sec);
  EXPECT_EQ(folder.read("news.ans"), converted(red, "Board news", 1));
}

}  // namespace
}  // namespace tintwell::e2e
