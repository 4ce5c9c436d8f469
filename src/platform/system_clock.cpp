// SPDX-License-Identifier: MIT
#include "platform/system_clock.h"

#include <cerrno>
#include <cmath>
#include <ctime>

#include "platform/signals.h"

namespace tintwell {
namespace {

constexpr double nanosecondsPerSecond = 1e9;

double toSeconds(const timespec& time) {
  return static_cast<double>(time.tv_sec) +
         static_cast<double>(time.tv_nsec) / nanosecondsPerSecond;
}

timespec toTimespec(double seconds) {
  timespec time{};
  const double whole = std::floor(seconds);
  time.tv_sec = static_cast<time_t>(whole);
  const auto nanoseconds = static_cast<long>((seconds - whole) * nanosecondsPerSecond);
  time.tv_nsec = nanoseconds < 0 ? 0 : (nanoseconds > 999999999L ? 999999999L : nanoseconds);
  return time;
}

}  // namespace

double SystemClock::monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return toSeconds(now);
}

double SystemClock::secondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const long wholeSeconds = (local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec;
  return static_cast<double>(wholeSeconds) +
         static_cast<double>(now.tv_nsec) / nanosecondsPerSecond;
}

// A terminating signal interrupts the sleep (its handler does not restart calls)
// and ends the run; any other interruption is told to `onWake` and the sleep goes on.
void SystemClock::sleepUntil(double monotonicDeadline) {
  SignalWatch::throwIfTerminated();
  if (!std::isfinite(monotonicDeadline) || monotonicDeadline <= monotonicSeconds()) return;
  const timespec deadline = toTimespec(monotonicDeadline);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    SignalWatch::throwIfTerminated();
    if (onWake_) onWake_();
  }
  SignalWatch::throwIfTerminated();
}

}  // namespace tintwell
