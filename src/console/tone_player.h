// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>

#include "core/pc_timer.h"
#include "core/queued_tone.h"

namespace tintwell {

class Clock;
class ToneOutput;
class TextConsole;

// floor(1193180 / frequency), or the silent divisor for 0. The frequency must be
// 0 or 37 and above.
std::uint16_t toneDivisor(std::int16_t frequency);
// round(duration * 22) capped at 65535, then u + floor(u / 2) capped at 65535. The
// duration must be at least 0 and below 65535.5 ticks.
std::uint16_t toneSteps(float durationTicks);

// The queue of tones and their player, kept as a schedule on the clock: each tone's
// start and end are known from its steps, so playTone's wait is a computed time,
// while the ToneOutput merely plays the same tones back to back.
class TonePlayer {
 public:
  TonePlayer(Clock& clock, ToneOutput& output, TextConsole& console);

  // Queues one tone; may wait first so that at most about two tones are ahead.
  void playTone(std::int16_t frequency, float durationTicks);

  // Whether a tone is sounding now (the player stops when its queue runs dry).
  bool playing();

 private:
  struct ScheduledTone {
    QueuedTone tone;
    std::uint64_t endStep;  // player steps from the start of the player's run
  };

  void forgetFinished(double now);
  double endTime(const ScheduledTone& scheduled) const;
  double readyToQueueAt(double now);
  void waitUntil(double time);
  void enqueue(QueuedTone tone, double now);
  void stop();

  Clock& clock_;
  ToneOutput& output_;
  TextConsole& console_;
  // The tones not yet finished, the sounding one first; they follow each other
  // without a gap from runStart_ on.
  std::deque<ScheduledTone> schedule_;
  double runStart_ = 0;
};

// The pair that both the siren and the error sweep are made of: 100 x i Hz for
// 0.4 ticks, then 10 x i + 100 Hz for 0.5 ticks.
void playTonePair(TonePlayer& player, int i);

}  // namespace tintwell
