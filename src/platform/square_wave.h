// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/queued_tone.h"

namespace tintwell {

inline constexpr int waveSampleRate = 48000;
inline constexpr std::int16_t waveAmplitude = 6000;
// The silence a device plays before each run of tones, so that it plays the run
// this far behind the program's schedule: a moment shorter than this in which the
// program is not scheduled leaves no gap.
inline constexpr std::uint64_t deviceLeadSamples = waveSampleRate / 20;  // 50 ms

// Where a gapless run of tones that lasts `steps` player steps ends, in samples:
// steps x 2048 / 1193182 x 48000, rounded down. Tone lengths taken as differences
// of these never drift, however long the run.
std::uint64_t samplesForSteps(std::uint64_t steps);

// Hands the wave its tones one at a time, as each is needed.
class ToneSource {
 public:
  virtual ~ToneSource() = default;
  // The next tone, or nothing when none is waiting.
  virtual std::optional<QueuedTone> nextTone() = 0;
};

// Turns tones into a square wave symmetric around zero at 1193182 / divisor Hz
// (the silent divisor gives zeros). Tones follow each other with no gap, and the
// wave keeps its phase across a change of tone, so nothing clicks. When no tone is
// waiting the wave falls silent; the next tone that comes starts a new run, which
// sounds after `leadSamples` of silence. It never allocates, so it can run inside
// the audio callback.
class SquareWave {
 public:
  explicit SquareWave(std::uint64_t leadSamples = 0) : lead_(leadSamples) {}
  void fill(std::span<std::int16_t> samples, ToneSource& source);
  // Drops the tone sounding; the wave falls silent.
  void stop();
  bool playing() const { return playing_; }

 private:
  bool haveTone(ToneSource& source);
  void begin(QueuedTone tone);
  std::int16_t nextSample();

  std::uint64_t lead_;
  bool playing_ = false;
  std::uint64_t leadLeft_ = 0;  // silent samples still to come before the run sounds
  std::uint16_t divisor_ = 0;
  std::uint64_t runSteps_ = 0;    // steps of the run up to the end of the current tone
  std::uint64_t runSamples_ = 0;  // samples of the run written so far
  std::uint64_t toneEnd_ = 0;     // sample of the run at which the current tone ends
  double phase_ = 0;              // place in the current period, from 0 up to 1
  double phasePerSample_ = 0;
};

}  // namespace tintwell
