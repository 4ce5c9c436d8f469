// SPDX-License-Identifier: MIT
#include "platform/system_clock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/run_error.h"
#include "platform/signals.h"
#include "platform/terminal_signals.h"

namespace tintwell {
namespace {

// Sets TZ for the life of the object and puts the old one back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(SystemClock, TimeOfDayIsLocalAndFinerThanASecond) {
  TimeZone zone("UTC-05:30");  // half past five hours east of UTC
  SystemClock clock;
  timespec utc{};
  clock_gettime(CLOCK_REALTIME, &utc);
  const double reading = clock.secondsSinceMidnight();
  const double expected =
      std::fmod(static_cast<double>(utc.tv_sec % 86400) + utc.tv_nsec / 1e9 + 5.5 * 3600, 86400.0);
  const double difference = std::fabs(reading - expected);
  EXPECT_LT(std::min(difference, 86400.0 - difference), 0.05);
  EXPECT_GE(reading, 0.0);
  EXPECT_LT(reading, 86400.0);
}

TEST(SystemClock, SleepsUntilTheDeadline) {
  SystemClock clock;
  const double deadline = clock.monotonicSeconds() + 0.02;
  clock.sleepUntil(deadline);
  EXPECT_GE(clock.monotonicSeconds(), deadline);
  clock.sleepUntil(deadline - 1.0);  // a deadline in the past returns at once
}

// A resize is drawn as soon as it comes, whenever it comes: one that came before the
// sleep (between two of a wait's sleeps, where no sleep is there to cut) as the
// sleep starts, one that comes during it at once; the sleep still lasts to its
// deadline.
TEST(SystemClock, AResizeIsDrawnAtOnceWheneverItComes) {
  const termios modes{};
  TerminalSignals signals(-1, modes, modes, -1, "", "");
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  };
  std::vector<double> drawnAt;
  SystemClock clock([&] {
    if (TerminalSignals::takeRedrawRequest()) drawnAt.push_back(now());
  });

  raise(SIGWINCH);
  const double start = now();
  clock.sleepUntil(start + 0.4);
  ASSERT_EQ(drawnAt.size(), 1u);
  EXPECT_LT(drawnAt[0] - start, 0.2);
  EXPECT_GE(now(), start + 0.4);

  const double second = now();
  std::thread resizer([] {
    const sigset_t all = [] {
      sigset_t set;
      sigfillset(&set);
      return set;
    }();
    pthread_sigmask(SIG_BLOCK, &all, nullptr);  // the signal is the sleeping thread's
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(getpid(), SIGWINCH);
  });
  clock.sleepUntil(second + 0.6);
  resizer.join();
  ASSERT_EQ(drawnAt.size(), 2u);
  EXPECT_LT(drawnAt[1] - second, 0.5);
  EXPECT_GE(now(), second + 0.6);
}

// In a child process, so the noted signal stays out of the other tests.
TEST(SystemClock, ATerminatingSignalEndsTheSleep) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SignalWatch watch;
    SystemClock clock;
    char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    try {
      clock.sleepUntil(clock.monotonicSeconds() + 30.0);
    } catch (const ProgramInterrupted& interrupt) {
      _exit(interrupt.signalNumber);
    }
    _exit(2);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  usleep(20000);
  kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(ready[0]);
  close(ready[1]);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), SIGTERM);
}

}  // namespace
}  // namespace tintwell
