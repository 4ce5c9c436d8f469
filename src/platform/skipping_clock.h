// SPDX-License-Identifier: MIT
#pragma once

#include "core/clock.h"

namespace tintwell {

// A clock on which every sleep is over at once: time jumps to the deadline instead
// of passing, so each wait and pause ends as if its time had run out, without the
// run taking that time. A terminating signal still ends the run at a sleep.
class SkippingClock : public Clock {
 public:
  explicit SkippingClock(Clock& real) : real_(real) {}

  double monotonicSeconds() override;
  double secondsSinceMidnight() override;
  void sleepUntil(double monotonicDeadline) override;

 private:
  Clock& real_;
  double skipped_ = 0;  // seconds jumped over so far
};

}  // namespace tintwell
