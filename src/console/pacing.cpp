// SPDX-License-Identifier: MIT
#include "console/pacing.h"

#include <algorithm>
#include <cmath>

#include "console/text_console.h"
#include "core/clock.h"
#include "core/keyboard.h"

namespace tintwell {
namespace {

constexpr float pauseLength = 0.1f;
// A pause never sleeps less than this, so float readings that are slow to move
// cost a few short sleeps rather than a spin.
constexpr double shortestPauseSleep = 0.001;

}  // namespace

std::int64_t waitTicks(std::int32_t seconds) {
  if (seconds <= 0) return 0;
  const std::int64_t n = seconds;
  return 18 * n + (n + 2) / 5;  // a fifth rounded to the nearest: remainders 3 and 4 go up
}

Pacing::Pacing(Clock& clock, Keyboard& keyboard, TextConsole& console)
    : clock_(clock), keyboard_(keyboard), console_(console) {}

float Pacing::clockSeconds() {
  return static_cast<float>(clock_.secondsSinceMidnight());
}

// Sleeps until the first reading that could pass the test instead of spinning: when
// the rest of the tenth is up, or at midnight, where the readings jump by about a
// day, so that a pause begun just before midnight ends at the wrap.
void Pacing::pauseTenth() {
  console_.present();
  const float start = clockSeconds();
  float now = clockSeconds();
  while (std::fabs(now - start) < pauseLength) {
    const double left = static_cast<double>(pauseLength - std::fabs(now - start));
    const double toMidnight = secondsPerDay - clock_.secondsSinceMidnight();
    const double sleep = std::max(std::min(left, toMidnight), shortestPauseSleep);
    clock_.sleepUntil(clock_.monotonicSeconds() + sleep);
    now = clockSeconds();
  }
}

// Counted on the steady clock, so setting the wall clock neither stretches nor cuts
// a wait. Only keys that arrive during the wait end it; if the count of waiting keys
// falls meanwhile (someone read them), a later key is still seen as a new one.
void Pacing::waitSecondsOrKey(std::int32_t seconds) {
  console_.present();
  const double deadline =
      clock_.monotonicSeconds() + static_cast<double>(waitTicks(seconds)) * clockTickSeconds;
  std::uint64_t keysBefore = keyboard_.keysWaiting();
  for (double now = clock_.monotonicSeconds(); now < deadline; now = clock_.monotonicSeconds()) {
    clock_.sleepUntil(std::min(now + keyPollSeconds, deadline));
    const std::uint64_t keys = keyboard_.keysWaiting();
    if (keys > keysBefore) return;
    keysBefore = keys;
  }
}

}  // namespace tintwell
