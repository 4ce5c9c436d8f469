// SPDX-License-Identifier: MIT
#pragma once

namespace tintwell {

// The length of the day that secondsSinceMidnight wraps at.
inline constexpr double secondsPerDay = 86400.0;

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a steady clock that a change of the wall clock does not move.
  virtual double monotonicSeconds() = 0;
  // Local time of day in seconds since midnight, at the clock's full resolution.
  virtual double secondsSinceMidnight() = 0;
  // Sleeps until monotonicSeconds() reaches the deadline (or a little later).
  // Throws ProgramInterrupted when a terminating signal arrives meanwhile.
  virtual void sleepUntil(double monotonicDeadline) = 0;
};

}  // namespace tintwell
