// SPDX-License-Identifier: MIT
#include "platform/skipping_clock.h"

#include <cmath>

namespace tintwell {

double SkippingClock::monotonicSeconds() {
  return real_.monotonicSeconds() + skipped_;
}

double SkippingClock::secondsSinceMidnight() {
  // Wraps at midnight: 23:59:50 with 20 seconds skipped gives 10.
  return std::fmod(real_.secondsSinceMidnight() + skipped_, secondsPerDay);
}

void SkippingClock::sleepUntil(double monotonicDeadline) {
  const double now = monotonicSeconds();
  // Adding an infinite deadline would leave every later time infinite.
  if (std::isfinite(monotonicDeadline) && monotonicDeadline > now)
    skipped_ += monotonicDeadline - now;
  // A deadline of now costs no time, yet lets the real clock act on signals.
  real_.sleepUntil(real_.monotonicSeconds());
}

}  // namespace tintwell
