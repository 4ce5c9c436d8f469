// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <utility>

#include "core/clock.h"

namespace tintwell {

class SystemClock : public Clock {
 public:
  // `onWake` runs as each sleep starts and each time something wakes it before its
  // deadline (a resize, a resume), and takes the redraw they ask for.
  explicit SystemClock(std::function<void()> onWake = {}) : onWake_(std::move(onWake)) {}

  double monotonicSeconds() override;
  double secondsSinceMidnight() override;
  void sleepUntil(double monotonicDeadline) override;

 private:
  std::function<void()> onWake_;
};

}  // namespace tintwell
