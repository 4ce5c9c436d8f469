// SPDX-License-Identifier: MIT
// The program's messages on their way to the user: every one is one line, with what
// the user gave shown rather than sent to the terminal, and none is lost on a stderr
// that cannot take it yet.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "e2e_support.h"
#include "plain_run.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

using namespace std::chrono_literals;

int openForWriting(const std::filesystem::path& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

TEST(Diagnostics, ABadSourceDateEpochIsOneLineWithItsBytesShown) {
  WorkFolder folder;
  writeOneEntry(folder);
  PlainOptions options;
  options.arguments = {"-q", "--sauce"};
  options.environment = {{"SOURCE_DATE_EPOCH", "1\x1b[31m\n2"}};
  options.errors = givenFd(openForWriting(folder.path() / "stderr.txt"));
  PlainRun run(folder.path(), options);
  close(options.errors.fd);
  run.waitForEnd();
  ASSERT_FALSE(run.timedOut());

  EXPECT_EQ(run.exitStatus(), 2);
  EXPECT_EQ(folder.read("stderr.txt"),
            "tintwell: SOURCE_DATE_EPOCH is not a date in seconds since 1970: "
            "'1\\x1b[31m\\x0a2'\n");
  EXPECT_EQ(folder.read("news.ans"), std::nullopt);
}

// A usage error on a stderr pipe that is full, whose description does not block
// (a write there fails with EAGAIN): the program waits for the reader.
TEST(Diagnostics, AUsageErrorWaitsForAFullNonBlockingStderr) {
  WorkFolder folder;
  writeOneEntry(folder);
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  ASSERT_EQ(fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK), 0);
  const std::string block(4096, 'x');
  std::size_t filler = 0;
  for (ssize_t count; (count = write(ends[1], block.data(), block.size())) > 0;)
    filler += static_cast<std::size_t>(count);
  PlainOptions options;
  options.arguments = {"--bogus"};
  options.errors = givenFd(ends[1]);
  PlainRun run(folder.path(), options);
  close(ends[1]);
  // Given the time to meet the full pipe; on a slow machine the read below may come
  // first, which only makes the test weaker.
  for (int tries = 0; tries < 50 && !run.ended(); ++tries) std::this_thread::sleep_for(10ms);

  std::string got;
  char buffer[4096];
  for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
    got.append(buffer, static_cast<std::size_t>(count));
  close(ends[0]);
  run.waitForEnd();
  ASSERT_FALSE(run.timedOut());
  EXPECT_EQ(run.exitStatus(), 2);
  ASSERT_GE(got.size(), filler);
  EXPECT_EQ(got.substr(filler), "tintwell: unknown option '--bogus'\nTry 'tintwell --help'.\n");
}

}  // namespace
}  // namespace tintwell::e2e
