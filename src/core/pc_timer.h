// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tintwell {

// The PC's interval timer: its input clock, the count of one tick of the
// time-of-day clock (about 18.2 ticks a second) and of one step of the tone player.
inline constexpr std::uint32_t timerHz = 1193182;
inline constexpr std::uint32_t timerCountsPerTick = 65536;
inline constexpr std::uint32_t timerCountsPerStep = 2048;

// One tick of the time-of-day clock, about 54.9 ms.
inline constexpr double clockTickSeconds = double(timerCountsPerTick) / timerHz;
// One thirty-second of a clock tick, about 1.716 ms.
inline constexpr double playerStepSeconds = double(timerCountsPerStep) / timerHz;

// A tone's divisor is this, a little below the timer's own rate, divided by the
// tone's frequency.
inline constexpr std::int32_t toneDivisorDividend = 1193180;

}  // namespace tintwell
