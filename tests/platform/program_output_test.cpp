// SPDX-License-Identifier: MIT
#include "platform/program_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <thread>

#include "platform/signals.h"
#include "support/blocked_wait.h"
#include "support/child_process.h"

namespace tintwell {
namespace {

using testing::waitStatusOfChild;

// A pipe already full, as one is whose reader is busy elsewhere.
void fill(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  const std::string block(4096, 'x');
  while (write(fd, block.data(), block.size()) > 0) {
  }
  fcntl(fd, F_SETFL, flags);
}

// What becomes of a write of 100 kB into an output that cannot take it now: in a
// child, under the run's signal watch, so the signal stays out of the other tests.
enum class Then { drained, terminated, readerGone };
constexpr int writtenWhole = 10;
constexpr int interrupted = 11;
constexpr int failedWithEpipe = 12;

int writeThen(Then then) {
  SignalWatch signals;
  int ends[2];
  if (pipe(ends) != 0) return 1;
  fill(ends[1]);
  ProgramOutput output(dup(ends[1]));
  const std::string bytes(100000, 'p');
  const pid_t writer = gettid();
  std::thread other([&] {
    // The signal is the program's thread's, as in the program.
    const sigset_t terminating = SignalWatch::terminatingSet();
    pthread_sigmask(SIG_BLOCK, &terminating, nullptr);
    // Once the write waits for the pipe.
    testing::waitUntilBlocked(getpid(), writer);
    if (then == Then::terminated) kill(getpid(), SIGTERM);
    if (then == Then::readerGone) close(ends[0]);
    if (then != Then::drained) return;
    char buffer[4096];
    std::size_t got = 0;
    while (got < 65536 + bytes.size())
      got += static_cast<std::size_t>(read(ends[0], buffer, sizeof buffer));
  });
  const WriteResult result = output.write(bytes);
  other.join();
  if (result.kind == WriteResult::Kind::written) return writtenWhole;
  if (result.kind == WriteResult::Kind::interrupted) return interrupted;
  return result.error == EPIPE ? failedWithEpipe : 2;
}

// It waits as long as the reader needs and drops nothing; a terminating signal
// ends the wait, and a reader that goes ends the write.
TEST(ProgramOutputTest, AFullPipeIsWaitedForUntilASignal) {
  struct Case {
    const char* name;
    Then then;
    int childStatus;
  };
  const Case cases[] = {
      {"drained", Then::drained, writtenWhole},
      {"terminated", Then::terminated, interrupted},
      {"reader gone", Then::readerGone, failedWithEpipe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int status = waitStatusOfChild([&c] { return writeThen(c.then); });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.childStatus);
  }
}

TEST(ProgramOutputTest, AFullDiskIsAFailureWithItsError) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no writable /dev/full here";
  ProgramOutput output(open("/dev/full", O_WRONLY | O_CLOEXEC));
  const WriteResult result = output.write("picture\n");
  EXPECT_EQ(result.kind, WriteResult::Kind::failed);
  EXPECT_EQ(result.error, ENOSPC);
}

}  // namespace
}  // namespace tintwell
