// SPDX-License-Identifier: MIT
#include "platform/terminal_signals.h"

#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>

namespace tintwell {
namespace {

const std::string restoreBytes = "<restore>";
const std::string startBytes = "<start>";

std::string readExactly(int fd, std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = read(fd, bytes.data() + got, count - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

// What the child checks, one exit status for each check that fails.
int suspendAndResumeTwice(int outputFd) {
  const termios modes{};
  TerminalSignals signals(-1, modes, modes, outputFd, restoreBytes, startBytes);
  // A second one would take over the first one's saved state: it is refused.
  try {
    TerminalSignals second(-1, modes, modes, outputFd, restoreBytes, startBytes);
    return 9;
  } catch (const std::logic_error&) {
  }
  if (TerminalSignals::takeRedrawRequest()) return 10;
  raise(SIGWINCH);
  if (!TerminalSignals::takeRedrawRequest()) return 11;
  if (TerminalSignals::takeRedrawRequest()) return 12;  // taken once only
  raise(SIGCONT);
  if (!TerminalSignals::takeRedrawRequest()) return 13;
  for (int round = 0; round < 2; ++round) {
    raise(SIGTSTP);  // stopped here until the parent lets the child go on
    if (!TerminalSignals::takeRedrawRequest()) return 14 + round;
  }
  return 0;
}

// In a child of its own process group, which its parent (this test) can stop and
// continue as a shell does: a resize or a resume asks for a redraw; a suspension
// gives the terminal back before the process stops, takes it again on going on,
// and works again the next time.
TEST(TerminalSignalsTest, SuspendResumeAndResize) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setpgid(0, 0);
    close(ends[0]);
    _exit(suspendAndResumeTwice(ends[1]));
  }
  close(ends[1]);
  int status = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status))
        << "not stopped; exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WSTOPSIG(status), SIGTSTP);
    EXPECT_EQ(readExactly(ends[0], restoreBytes.size()), restoreBytes);
    kill(child, SIGCONT);
    EXPECT_EQ(readExactly(ends[0], startBytes.size()), startBytes);
  }
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(ends[0]);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tintwell
