// SPDX-License-Identifier: MIT
#include "platform/square_wave.h"

#include "core/pc_timer.h"

namespace tintwell {
std::uint64_t samplesForSteps(std::uint64_t steps) {
  return steps * timerCountsPerStep * waveSampleRate / timerHz;
}

void SquareWave::fill(std::span<std::int16_t> samples, ToneSource& source) {
  for (std::int16_t& sample : samples) sample = haveTone(source) ? nextSample() : 0;
}

void SquareWave::stop() {
  playing_ = false;
  runSteps_ = runSamples_ = toneEnd_ = leadLeft_ = 0;
  phase_ = 0;
}

// Moves on to the next tone when the current one is done, in the same sample, so
// there is no gap; stops when there is none.
bool SquareWave::haveTone(ToneSource& source) {
  while (!playing_ || runSamples_ >= toneEnd_) {
    std::optional<QueuedTone> tone = source.nextTone();
    if (!tone) {
      if (playing_) stop();
      return false;
    }
    if (!playing_) leadLeft_ = lead_;
    begin(*tone);
  }
  return true;
}

void SquareWave::begin(QueuedTone tone) {
  playing_ = true;
  divisor_ = tone.divisor;
  runSteps_ += tone.steps;
  toneEnd_ = samplesForSteps(runSteps_);
  if (divisor_ != 0) phasePerSample_ = static_cast<double>(timerHz) / divisor_ / waveSampleRate;
}

std::int16_t SquareWave::nextSample() {
  if (leadLeft_ > 0) {
    --leadLeft_;
    return 0;
  }
  ++runSamples_;
  if (divisor_ == silentDivisor || divisor_ == 0) return 0;
  const std::int16_t sample =
      phase_ < 0.5 ? waveAmplitude : static_cast<std::int16_t>(-waveAmplitude);
  phase_ += phasePerSample_;
  if (phase_ >= 1.0) phase_ -= static_cast<int>(phase_);
  return sample;
}

}  // namespace tintwell
