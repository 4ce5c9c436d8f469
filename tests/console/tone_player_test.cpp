// SPDX-License-Identifier: MIT
#include "console/tone_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/text_console.h"
#include "core/invariant.h"
#include "support/fake_platform.h"

namespace tintwell {
namespace {

using testing::FakeDisplay;
using testing::RecordingToneOutput;
using testing::VirtualClock;

struct ToneRig {
  VirtualClock clock;
  RecordingToneOutput output{clock};
  FakeDisplay display;
  TextConsole console{display};
  TonePlayer player{clock, output, console};
};

constexpr double step = playerStepSeconds;

// Tones handed to the speaker that have not begun by now: each starts when the one
// before it ends, or when it is queued if the speaker had fallen silent by then.
int tonesNotBegun(const ToneRig& rig) {
  double end = 0;
  int count = 0;
  for (const RecordingToneOutput::Event& event : rig.output.events) {
    if (event.silence) {
      end = event.at;
      continue;
    }
    const double start = std::max(event.at, end);
    end = start + event.steps * step;
    if (start > rig.clock.elapsed() + 1e-12) ++count;
  }
  return count;
}

TEST(ToneUnits, DivisorAndStepsFollowTheTimerArithmetic) {
  struct Steps {
    float ticks;
    std::uint16_t steps;
  };
  const Steps steps[] = {
      {0.4f, 13},  {0.5f, 16},    {1.0f, 33},        {0.022f, 0},
      {0.023f, 1}, {2000, 65535}, {65535.4f, 65535}, {0.0f, 0},
  };
  for (const Steps& s : steps) EXPECT_EQ(toneSteps(s.ticks), s.steps) << s.ticks;

  struct Divisor {
    std::int16_t frequency;
    std::uint16_t divisor;
  };
  const Divisor divisors[] = {{1000, 1193}, {200, 5965}, {37, 32248}, {32767, 36}, {0, 18}};
  for (const Divisor& d : divisors) EXPECT_EQ(toneDivisor(d.frequency), d.divisor) << d.frequency;
}

// The tones of a long series sound back to back, and each call returns on the last
// step of the tone before the previous one, so at most two tones wait.
void expectPacedBackToBack(const RecordingToneOutput& output, const std::vector<int>& frequencies,
                           const std::vector<std::uint16_t>& steps) {
  ASSERT_EQ(output.events.size(), frequencies.size());
  std::vector<double> ends;
  double end = 0;
  for (std::size_t k = 0; k < frequencies.size(); ++k) {
    SCOPED_TRACE(k);
    const auto& event = output.events[k];
    EXPECT_FALSE(event.silence);
    EXPECT_EQ(event.divisor, 1193180 / frequencies[k]);
    EXPECT_EQ(event.steps, steps[k]);
    const double queuedAt = k == 0 ? 0.0 : ends[k < 2 ? 0 : k - 2] - step;
    EXPECT_NEAR(event.at, queuedAt, 1e-9);
    EXPECT_LE(event.at, end + 1e-12);  // queued before the tone ahead of it ended: no gap
    end += steps[k] * step;
    ends.push_back(end);
  }
}

TEST(TonePlayerSeries, EightPairsAreSixteenRisingTonesBackToBack) {
  ToneRig rig;
  for (int i = 10; i <= 40; i += 4) playTonePair(rig.player, i);
  std::vector<int> frequencies;
  std::vector<std::uint16_t> steps;
  for (int i = 10; i <= 38; i += 4) {
    frequencies.insert(frequencies.end(), {100 * i, 10 * i + 100});
    steps.insert(steps.end(), {13, 16});
  }
  expectPacedBackToBack(rig.output, frequencies, steps);
  EXPECT_EQ(frequencies.front(), 1000);
  EXPECT_EQ(frequencies.back(), 480);
  // The series returns while its last two tones are still to sound.
  EXPECT_EQ(tonesNotBegun(rig), 2);
  EXPECT_NEAR(rig.clock.elapsed(), (7 * 29 - 1) * step, 1e-9);
}

TEST(TonePlayerSeries, ErrorSweepIsSixtyTwoTonesBackToBack) {
  ToneRig rig;
  std::vector<int> frequencies;
  std::vector<std::uint16_t> steps;
  for (int i = 10; i <= 40; ++i) {
    rig.player.playTone(static_cast<std::int16_t>(100 * i), 0.4f);
    rig.player.playTone(static_cast<std::int16_t>(10 * i + 100), 0.5f);
    frequencies.insert(frequencies.end(), {100 * i, 10 * i + 100});
    steps.insert(steps.end(), {13, 16});
  }
  expectPacedBackToBack(rig.output, frequencies, steps);
  rig.clock.advance(2 * 29 * step);
  EXPECT_FALSE(rig.player.playing());
}

TEST(TonePlayerWait, WhileTwoTonesWaitPlayToneWaitsForTheNextLastStep) {
  ToneRig rig;
  rig.player.playTone(1000, 1.0f);  // 33 steps, sounds at once
  EXPECT_EQ(rig.clock.elapsed(), 0.0);
  rig.player.playTone(200, 0.5f);  // waits for the last step of the only tone
  EXPECT_NEAR(rig.clock.elapsed(), 32 * step, 1e-12);
  rig.player.playTone(300, 0.4f);  // one waits and the current is on its last step
  EXPECT_NEAR(rig.clock.elapsed(), 32 * step, 1e-12);
  EXPECT_EQ(tonesNotBegun(rig), 2);

  rig.player.playTone(400, 0.4f);
  EXPECT_NEAR(rig.clock.elapsed(), (33 + 15) * step, 1e-12);
  EXPECT_EQ(tonesNotBegun(rig), 2);
}

TEST(TonePlayerRun, StopsWhenItsQueueRunsDryAndStartsAgainWithTheNextTone) {
  ToneRig rig;
  rig.player.playTone(1000, 0.4f);
  rig.clock.advance(1.0);
  EXPECT_FALSE(rig.player.playing());

  rig.player.playTone(2000, 0.5f);  // sounds when queued
  EXPECT_NEAR(rig.clock.elapsed(), 1.0, 1e-12);
  EXPECT_TRUE(rig.player.playing());
  EXPECT_EQ(tonesNotBegun(rig), 0);
  rig.player.playTone(3000, 0.5f);  // paced by the new run, not the old one
  EXPECT_NEAR(rig.clock.elapsed(), 1.0 + 15 * step, 1e-12);
}

TEST(TonePlayerRun, DurationZeroSilencesAndEmptiesTheQueue) {
  ToneRig rig;
  rig.player.playTone(1000, 1.0f);
  rig.player.playTone(1000, 1.0f);
  rig.player.playTone(1000, 0.0f);
  ASSERT_EQ(rig.output.events.size(), 3u);
  EXPECT_TRUE(rig.output.events.back().silence);
  EXPECT_FALSE(rig.player.playing());
  const double before = rig.clock.elapsed();
  rig.player.playTone(1000, 1.0f);
  rig.player.playTone(1000, 1.0f);  // nothing left of the old tones to wait for
  EXPECT_NEAR(rig.clock.elapsed(), before + 32 * step, 1e-12);
}

TEST(TonePlayerArguments, BadFrequenciesAndDurationsRaiseCodeFive) {
  struct Case {
    std::int16_t frequency;
    float ticks;
    bool raises;
    int queued;  // tones handed to the speaker
    bool silenced;
  };
  const Case cases[] = {
      {36, 0.4f, true, 0, false},
      {37, 0.4f, false, 1, false},
      {1, 0.4f, true, 0, false},
      {-1000, 0.4f, true, 0, false},
      {0, 0.4f, false, 1, false},
      {1000, -0.1f, true, 0, false},
      {1000, 65535.5f, true, 0, false},
      {1000, 65535.4f, false, 1, false},
      // The duration is looked at first: these never reach the frequency check.
      {36, 0.0f, false, 0, true},
      {36, 0.01f, false, 0, false},
      {-5, 70000.0f, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frequency << " Hz, " << c.ticks << " ticks");
    ToneRig rig;
    bool raised = false;
    try {
      rig.player.playTone(c.frequency, c.ticks);
    } catch (const InvariantBroken&) {
      raised = true;
    }
    EXPECT_EQ(raised, c.raises);
    int queued = 0;
    bool silenced = false;
    for (const auto& event : rig.output.events) {
      if (event.silence)
        silenced = true;
      else
        ++queued;
    }
    EXPECT_EQ(queued, c.queued);
    EXPECT_EQ(silenced, c.silenced);
  }
}

TEST(TonePlayerArguments, ABadFrequencyIsFoundAfterTheWait) {
  ToneRig rig;
  rig.player.playTone(1000, 1.0f);
  EXPECT_THROW(rig.player.playTone(36, 0.4f), InvariantBroken);
  EXPECT_NEAR(rig.clock.elapsed(), 32 * step, 1e-12);
}

}  // namespace
}  // namespace tintwell
