// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tintwell {

// The divisor of the silent tone that frequency 0 asks for.
inline constexpr std::uint16_t silentDivisor = 18;

// A tone as the queue holds it: it sounds at timerHz / divisor for `steps` player
// steps.
struct QueuedTone {
  std::uint16_t divisor = 0;
  std::uint16_t steps = 0;
  friend bool operator==(const QueuedTone&, const QueuedTone&) = default;
};

}  // namespace tintwell
