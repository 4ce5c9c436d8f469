// SPDX-License-Identifier: MIT
#include "platform/system_clock.h"

#include <cmath>
#include <ctime>

#include "platform/signal_wait.h"
#include "platform/signals.h"

namespace tintwell {
namespace {

constexpr double nanosecondsPerSecond = 1e9;

double toSeconds(const timespec& time) {
  return static_cast<double>(time.tv_sec) +
         static_cast<double>(time.tv_nsec) / nanosecondsPerSecond;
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

// Every wake, whatever ended the wait, and the start of the sleep are told to
// `onWake`, so a resize or a resume that comes at any moment, also just before the
// sleep or between two sleeps, is drawn at once; a terminating signal ends the run.
void SystemClock::sleepUntil(double monotonicDeadline) {
  const bool redraw = static_cast<bool>(onWake_);
  for (;;) {
    SignalWatch::throwIfTerminated();
    if (onWake_) onWake_();
    if (!std::isfinite(monotonicDeadline) || monotonicDeadline <= monotonicSeconds()) return;
    waitFor({-1, 0, monotonicDeadline, redraw});
  }
}

}  // namespace tintwell
