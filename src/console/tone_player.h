#pragma once

#include <cstdint>

namespace tintwell {

class Clock;
class ToneOutput;
class TextConsole;

// One thirty-second of a clock tick, about 1.716 ms.
inline constexpr double playerStepSeconds = 2048.0 / 1193182.0;

// A tone as the queue holds it.
struct QueuedTone {
  std::uint16_t divisor = 0;
  std::uint16_t steps = 0;
  friend bool operator==(const QueuedTone&, const QueuedTone&) = default;
};

// The ToneQueue and its TonePlayer, kept as a schedule on the clock: each tone's
// start and end are known from its steps, so playTone's wait is a computed time,
// while the ToneOutput merely plays the same tones back to back.
class TonePlayer {
 public:
  TonePlayer(Clock& clock, ToneOutput& output, TextConsole& console);

  // Queues one tone; may wait first so that at most about two tones are ahead.
  void playTone(std::int16_t frequency, float durationTicks);

 private:
  Clock& clock_;
  ToneOutput& output_;
  TextConsole& console_;
};

// The eight rising tone pairs of the alerts.
void soundSiren(TonePlayer& player);

}  // namespace tintwell
