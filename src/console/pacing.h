// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "core/pc_timer.h"

namespace tintwell {

class Clock;
class Keyboard;
class TextConsole;

// How often a wait looks at the keyboard.
inline constexpr double keyPollSeconds = 0.010;

// The timeout of a wait of n seconds, in clock ticks: 18 * n + round(n / 5).
// Nothing to wait for when n is 0 or negative.
std::int64_t waitTicks(std::int32_t seconds);

// The program's sense of time: the clock, the pacing pause and the waits that a
// key press cuts short. The picture is brought up to date before every wait.
class Pacing {
 public:
  Pacing(Clock& clock, Keyboard& keyboard, TextConsole& console);

  // Local time of day in seconds since midnight; falls back to about 0 at midnight.
  float clockSeconds();
  // At least 0.1 s by clockSeconds; keys do not cut it.
  void pauseTenth();
  // 18 * n + round(n / 5) clock ticks, or until a key is pressed during the wait.
  void waitSecondsOrKey(std::int32_t seconds);

 private:
  Clock& clock_;
  Keyboard& keyboard_;
  TextConsole& console_;
};

}  // namespace tintwell
