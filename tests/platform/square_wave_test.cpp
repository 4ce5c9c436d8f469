// SPDX-License-Identifier: MIT
#include "platform/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <vector>

#include "console/text_console.h"
#include "console/tone_player.h"
#include "support/fake_platform.h"

namespace tintwell {
namespace {

// Tones from a list; notes the sample at which each was asked for.
class ListSource : public ToneSource {
 public:
  explicit ListSource(std::deque<QueuedTone> tones) : tones_(std::move(tones)) {}
  std::optional<QueuedTone> nextTone() override {
    asks.push_back(position);
    if (tones_.empty()) return std::nullopt;
    QueuedTone tone = tones_.front();
    tones_.pop_front();
    return tone;
  }
  std::uint64_t position = 0;
  std::vector<std::uint64_t> asks;

 private:
  std::deque<QueuedTone> tones_;
};

// Samples one at a time, so the source learns where each tone begins.
std::vector<std::int16_t> render(SquareWave& wave, ListSource& source, std::size_t count) {
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i, ++source.position)
    wave.fill(std::span(samples).subspan(i, 1), source);
  return samples;
}

int signChanges(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((samples[i] > 0) != (samples[i - 1] > 0)) ++changes;
  return changes;
}

TEST(SquareWave, ToneLengthsAccumulateWithoutDrift) {
  constexpr int tones = 10000;
  std::deque<QueuedTone> list(tones, QueuedTone{1193, 7});  // 576.7 samples each
  ListSource source(list);
  SquareWave wave;
  std::vector<std::int16_t> samples(4096);
  std::uint64_t written = 0;
  while (source.asks.size() <= tones) {
    source.position = written;
    // Chunks of an odd size, as the device asks for whatever it likes.
    wave.fill(std::span(samples).first(333), source);
    written += 333;
  }
  const double exact = tones * 7 * 2048.0 / 1193182.0 * 48000.0;
  EXPECT_EQ(samplesForSteps(tones * 7), static_cast<std::uint64_t>(exact));
  EXPECT_EQ(samplesForSteps(1193182), 2048u * 48000u);
  // The run ended inside the chunk that holds its last sample.
  EXPECT_LE(source.asks.back(), static_cast<std::uint64_t>(exact));
  EXPECT_GT(source.asks.back() + 333, static_cast<std::uint64_t>(exact));
}

TEST(SquareWave, EachToneBeginsWhereTheStepsBeforeItEnd) {
  ListSource source({{1193, 13}, {5965, 16}, {18, 13}, {314, 16}});
  SquareWave wave;
  const auto samples = render(wave, source, 8000);
  const std::vector<std::uint64_t> expected = {0, samplesForSteps(13), samplesForSteps(29),
                                               samplesForSteps(42), samplesForSteps(58)};
  ASSERT_GE(source.asks.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(source.asks[k], expected[k]) << k;
  EXPECT_EQ(samplesForSteps(13), 1071u);  // about 22.3 ms
  EXPECT_EQ(samplesForSteps(16), 1318u);  // about 27.5 ms

  // No gap in the sounding tones, the silent one keeps its length, then silence.
  for (std::size_t i = 0; i < expected[4]; ++i) {
    const bool silentTone = i >= expected[2] && i < expected[3];
    ASSERT_EQ(samples[i] == 0, silentTone) << i;
  }
  for (std::size_t i = expected[4]; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0) << i;
}

TEST(SquareWave, SoundsAtTheTimerPitchSymmetricAroundZero) {
  struct Case {
    std::uint16_t divisor;
    double hertz;
  };
  const Case cases[] = {{1193, 1000.15}, {5965, 200.03}, {314, 3799.94}, {32248, 37.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.divisor);
    ListSource source({{c.divisor, 65535}});
    SquareWave wave;
    const auto samples = render(wave, source, 48000);
    EXPECT_NEAR(signChanges(samples, 0, samples.size()) / 2.0, c.hertz, 1.0);
    long sum = 0;
    for (std::int16_t s : samples) {
      ASSERT_EQ(std::abs(s), waveAmplitude);
      sum += s;
    }
    EXPECT_LT(std::abs(sum / 48000.0), waveAmplitude * 0.01);
  }
}

TEST(SquareWave, KeepsItsPhaseFromOneToneToTheNext) {
  ListSource split({{5965, 13}, {5965, 16}});
  ListSource whole({{5965, 29}});
  SquareWave splitWave, wholeWave;
  EXPECT_EQ(render(splitWave, split, 3000), render(wholeWave, whole, 3000));
}

TEST(SquareWave, StopDropsTheToneSounding) {
  ListSource source({{1193, 100}});
  SquareWave wave;
  render(wave, source, 10);
  wave.stop();
  EXPECT_FALSE(wave.playing());
  const auto after = render(wave, source, 10);
  for (std::int16_t s : after) EXPECT_EQ(s, 0);
}

// Tones that become available only from a given sample on.
class TimedSource : public ToneSource {
 public:
  struct Arrival {
    std::uint64_t at;
    QueuedTone tone;
  };
  explicit TimedSource(std::deque<Arrival> arrivals) : arrivals_(std::move(arrivals)) {}
  std::optional<QueuedTone> nextTone() override {
    if (arrivals_.empty() || arrivals_.front().at > position) return std::nullopt;
    QueuedTone tone = arrivals_.front().tone;
    arrivals_.pop_front();
    return tone;
  }
  std::uint64_t position = 0;

 private:
  std::deque<Arrival> arrivals_;
};

// Where the samples are silent, as [from, to) ranges.
std::vector<std::pair<std::size_t, std::size_t>> silences(const std::vector<std::int16_t>& s) {
  std::vector<std::pair<std::size_t, std::size_t>> found;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != 0) continue;
    if (found.empty() || found.back().second != i) found.push_back({i, i});
    found.back().second = i + 1;
  }
  return found;
}

TEST(SquareWave, EachRunSoundsAfterItsLeadAndItsTonesFollowWithoutAGap) {
  constexpr std::uint64_t lead = 100;
  // A run of two tones from the start; a second run long after the first ended.
  TimedSource source({{0, {1193, 13}}, {0, {5965, 16}}, {5000, {1193, 13}}});
  SquareWave wave(lead);
  std::vector<std::int16_t> samples(8000);
  for (std::size_t i = 0; i < samples.size(); ++i, ++source.position)
    wave.fill(std::span(samples).subspan(i, 1), source);
  const std::size_t firstRunEnd = lead + samplesForSteps(29);
  const std::size_t secondRunEnd = 5000 + lead + samplesForSteps(13);
  using Range = std::pair<std::size_t, std::size_t>;
  EXPECT_EQ(silences(samples),
            (std::vector<Range>{{0, lead}, {firstRunEnd, 5000 + lead}, {secondRunEnd, 8000}}));
}

// The program's clock, with one moment off the processor: the sleep before the
// second tone ends `stall` seconds late.
class StallingClock : public testing::VirtualClock {
 public:
  explicit StallingClock(double stall) : stall_(stall) {}
  void sleepUntil(double deadline) override {
    VirtualClock::sleepUntil(deadline);
    if (sleeps == 1) advance(stall_);
  }

 private:
  double stall_;
};

// The longest silence inside the siren as a device plays it: the program queues
// the tones on its own schedule, the device takes what has been queued at the
// start of each 512-sample buffer, beginning as the first tone is queued.
std::size_t longestSilenceInSiren(std::uint64_t lead, double stall) {
  StallingClock clock(stall);
  testing::RecordingToneOutput output(clock);
  testing::FakeDisplay display;
  TextConsole console(display);
  TonePlayer player(clock, output, console);
  for (int i = 10; i <= 40; i += 4) playTonePair(player, i);  // the siren

  std::deque<TimedSource::Arrival> arrivals;
  std::uint64_t steps = 0;
  for (const auto& event : output.events) {
    const double seconds = event.at - output.events.front().at;
    arrivals.push_back({static_cast<std::uint64_t>(std::ceil(seconds * waveSampleRate)),
                        {event.divisor, event.steps}});
    steps += event.steps;
  }
  TimedSource source(arrivals);
  SquareWave wave(lead);
  std::vector<std::int16_t> samples(100 * 512);  // about a second
  for (std::size_t at = 0; at < samples.size(); at += 512) {
    source.position = at;
    wave.fill(std::span(samples).subspan(at, 512), source);
  }
  const std::size_t end = lead + samplesForSteps(steps);
  std::size_t longest = 0;
  for (const auto& [from, to] : silences(samples))
    if (from >= lead && from < end) longest = std::max(longest, to - from);
  return longest;
}

TEST(SquareWave, TheDevicesLeadCoversAShortStallOfTheProgram) {
  struct Case {
    std::uint64_t lead;
    double stall;
    bool gapless;
  };
  // The device takes its tones up to a buffer (10.7 ms) before it plays them, so
  // the lead covers a stall up to about 40 ms.
  const Case cases[] = {
      {deviceLeadSamples, 0.0, true},
      {deviceLeadSamples, 0.035, true},
      {0, 0.035, false},  // what the lead is for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lead " << c.lead << ", stall " << c.stall);
    EXPECT_EQ(longestSilenceInSiren(c.lead, c.stall) == 0, c.gapless);
  }
}

}  // namespace
}  // namespace tintwell
