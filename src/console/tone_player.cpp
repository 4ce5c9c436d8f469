// SPDX-License-Identifier: MIT
#include "console/tone_player.h"

#include <algorithm>
#include <cmath>

#include "console/text_console.h"
#include "core/clock.h"
#include "core/invariant.h"
#include "core/tone_output.h"

namespace tintwell {
namespace {

constexpr double longestDurationTicks = 65535.5;  // this and more is refused
constexpr int lowestAudibleFrequency = 37;
constexpr std::int32_t stepsCap = 65535;

bool durationAcceptable(float durationTicks) {
  return durationTicks >= 0.0f && static_cast<double>(durationTicks) < longestDurationTicks;
}

bool frequencyAcceptable(std::int16_t frequency) {
  return frequency == 0 || frequency >= lowestAudibleFrequency;
}

}  // namespace

std::uint16_t toneDivisor(std::int16_t frequency) {
  if (frequency == 0) return silentDivisor;
  return static_cast<std::uint16_t>(toneDivisorDividend / frequency);
}

std::uint16_t toneSteps(float durationTicks) {
  const double u = std::min(std::round(static_cast<double>(durationTicks) * 22.0), 65535.0);
  const auto units = static_cast<std::int32_t>(u);
  return static_cast<std::uint16_t>(std::min(units + units / 2, stepsCap));
}

TonePlayer::TonePlayer(Clock& clock, ToneOutput& output, TextConsole& console)
    : clock_(clock), output_(output), console_(console) {}

void TonePlayer::playTone(std::int16_t frequency, float durationTicks) {
  expectInvariant(durationAcceptable(durationTicks), "a tone's duration out of range");
  if (durationTicks == 0.0f) return stop();
  const std::uint16_t steps = toneSteps(durationTicks);
  if (steps == 0) return;
  console_.present();
  waitUntil(readyToQueueAt(clock_.monotonicSeconds()));
  expectInvariant(frequencyAcceptable(frequency), "a tone's pitch out of range");
  enqueue(QueuedTone{toneDivisor(frequency), steps}, clock_.monotonicSeconds());
}

bool TonePlayer::playing() {
  forgetFinished(clock_.monotonicSeconds());
  return !schedule_.empty();
}

void TonePlayer::forgetFinished(double now) {
  while (!schedule_.empty() && endTime(schedule_.front()) <= now) schedule_.pop_front();
}

double TonePlayer::endTime(const ScheduledTone& scheduled) const {
  return runStart_ + static_cast<double>(scheduled.endStep) * playerStepSeconds;
}

// The first moment when at most one tone waits and the sounding one is on its last
// step: the last step of the second-to-last tone queued (of the only one, if one).
double TonePlayer::readyToQueueAt(double now) {
  forgetFinished(now);
  if (schedule_.empty()) return now;
  const std::size_t pacer = schedule_.size() >= 2 ? schedule_.size() - 2 : 0;
  return std::max(now, endTime(schedule_[pacer]) - playerStepSeconds);
}

void TonePlayer::waitUntil(double time) {
  while (clock_.monotonicSeconds() < time) clock_.sleepUntil(time);
}

// A tone queued while the player runs starts when the last one ends; one queued
// while it is stopped starts the player, and sounds at once.
void TonePlayer::enqueue(QueuedTone tone, double now) {
  forgetFinished(now);
  std::uint64_t startStep = 0;
  if (schedule_.empty())
    runStart_ = now;
  else
    startStep = schedule_.back().endStep;
  schedule_.push_back(ScheduledTone{tone, startStep + tone.steps});
  output_.queue(tone.divisor, tone.steps);
}

void TonePlayer::stop() {
  schedule_.clear();
  output_.silence();
}

void playTonePair(TonePlayer& player, int i) {
  player.playTone(static_cast<std::int16_t>(100 * i), 0.4f);
  player.playTone(static_cast<std::int16_t>(10 * i + 100), 0.5f);
}

}  // namespace tintwell
