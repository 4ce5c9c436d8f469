#include "platform/square_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <vector>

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

}  // namespace
}  // namespace tintwell
