// SPDX-License-Identifier: MIT
#include "platform/signals.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include "support/child_process.h"

namespace tintwell {
namespace {

using testing::waitStatusOfChild;

bool isIgnored(int signalNumber) {
  struct sigaction action {};
  sigaction(signalNumber, nullptr, &action);
  return action.sa_handler == SIG_IGN;
}

// Each terminating signal is noted, so the run can end through its own unwinding;
// one that the caller ignored (nohup, a script's background job) stays ignored,
// also once the watch is gone.
TEST(SignalWatchTest, NotesTerminatingSignalsThatTheCallerDidNotIgnore) {
  constexpr int stillIgnoredAfterwards = 0;
  constexpr int noLongerIgnored = 100;
  struct Case {
    int signalNumber;
    bool ignoredBefore;
    int childStatus;  // the signal noted, or what became of the ignoring
  };
  const Case cases[] = {
      {SIGINT, false, SIGINT},
      {SIGQUIT, false, SIGQUIT},
      {SIGTERM, false, SIGTERM},
      {SIGHUP, false, SIGHUP},
      {SIGHUP, true, stillIgnoredAfterwards},
      {SIGINT, true, stillIgnoredAfterwards},
      {SIGTERM, true, stillIgnoredAfterwards},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "signal " << c.signalNumber << " ignored before " << c.ignoredBefore);
    const int status = waitStatusOfChild([&c] {
      if (c.ignoredBefore) signal(c.signalNumber, SIG_IGN);
      int noted = 0;
      {
        SignalWatch watch;
        raise(c.signalNumber);
        noted = SignalWatch::pendingTermination();
      }
      if (c.ignoredBefore && !isIgnored(c.signalNumber)) return noLongerIgnored;
      return noted;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.childStatus);
  }
}

// A reader that has gone makes a write fail, where it would otherwise end the process.
TEST(SignalWatchTest, AWriteWithoutAReaderFailsWithEpipe) {
  const int status = waitStatusOfChild([] {
    SignalWatch watch;
    int ends[2];
    if (pipe(ends) != 0) return 2;
    close(ends[0]);
    const bool failed = write(ends[1], "x", 1) < 0 && errno == EPIPE;
    return failed ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tintwell
