// SPDX-License-Identifier: MIT
#pragma once

#include "core/clock.h"

namespace tintwell {

class SystemClock : public Clock {
 public:
  double monotonicSeconds() override;
  double secondsSinceMidnight() override;
  void sleepUntil(double monotonicDeadline) override;
};

}  // namespace tintwell
