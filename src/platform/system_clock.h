// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <utility>

#include "core/clock.h"

namespace tintwell {

class SystemClock : public Clock {
 public:
  // `onWake` runs each time a signal that does not end the run wakes a sleep (a
  // resize, a resume), before the sleep goes on.
  explicit SystemClock(std::function<void()> onWake = {}) : onWake_(std::move(onWake)) {}

  double monotonicSeconds() override;
  double secondsSinceMidnight() override;
  void sleepUntil(double monotonicDeadline) override;

 private:
  std::function<void()> onWake_;
};

}  // namespace tintwell
