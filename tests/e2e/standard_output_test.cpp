// SPDX-License-Identifier: MIT
// What the program prints on standard output, when that output is a file that
// takes it and when it is one that cannot: a write that fails is never a quiet
// success.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "work_folder.h"

extern char** environ;

namespace tintwell::e2e {
namespace {

const std::string fullDevice = "/dev/full";
const std::string noSpace = "tintwell: write error: No space left on device\n";

// The exit status of the program run in `folder` with stdout on `stdoutPath` and
// stderr in stderr.txt there; -1 when it did not exit.
int runWithStdout(const WorkFolder& folder, const std::vector<std::string>& arguments,
                  const std::string& stdoutPath) {
  std::vector<std::string> words = {TINTWELL_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string stderrPath = (folder.path() / "stderr.txt").string();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t child = -1;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

struct Printing {
  std::string name;
  std::vector<std::string> arguments;
  // Where stdout goes: a device, or empty for a file in the work folder.
  std::string device;
  int exitStatus;
  std::string stdoutStart;  // of the file, when stdout was one
  std::string stderrText;
};

void PrintTo(const Printing& printing, std::ostream* out) {
  *out << printing.name;
}

class PrintingTest : public ::testing::TestWithParam<Printing> {};

TEST_P(PrintingTest, TellsAFailedWriteOnStderrAndInItsStatus) {
  const Printing& printing = GetParam();
  WorkFolder folder;
  const std::string stdoutPath =
      printing.device.empty() ? (folder.path() / "stdout.txt").string() : printing.device;

  EXPECT_EQ(runWithStdout(folder, printing.arguments, stdoutPath), printing.exitStatus);
  EXPECT_EQ(folder.read("stderr.txt"), printing.stderrText);
  if (printing.device.empty()) {
    EXPECT_EQ(folder.read("stdout.txt").value_or("").substr(0, printing.stdoutStart.size()),
              printing.stdoutStart);
  }
}

INSTANTIATE_TEST_SUITE_P(
    , PrintingTest,
    ::testing::Values(
        Printing{"HelpToAFile", {"--help"}, "", 0, "Usage: tintwell [OPTION]...\n", ""},
        Printing{"VersionToAFile",
                 {"-V"},
                 "",
                 0,
                 std::string("tintwell ") + TINTWELL_VERSION + "\nCopyright (c) ",
                 ""},
        Printing{"HelpToAFullDevice", {"--help"}, fullDevice, 1, "", noSpace},
        Printing{"ShortHelpToAFullDevice", {"-h"}, fullDevice, 1, "", noSpace},
        Printing{"VersionToAFullDevice", {"--version"}, fullDevice, 1, "", noSpace},
        Printing{"ShortVersionToAFullDevice", {"-V"}, fullDevice, 1, "", noSpace},
        // A refused command line writes nothing on stdout, so its status stays 2.
        Printing{"UsageErrorWithAFullDevice",
                 {"--bogus"},
                 fullDevice,
                 2,
                 "",
                 "tintwell: unknown option '--bogus'\nTry 'tintwell --help'.\n"}),
    [](const ::testing::TestParamInfo<Printing>& printing) { return printing.param.name; });

}  // namespace
}  // namespace tintwell::e2e
