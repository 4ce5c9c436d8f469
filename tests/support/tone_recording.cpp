// SPDX-License-Identifier: MIT
#include "support/tone_recording.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tintwell::testing {
namespace {

// Loads a raw recording and measures it in samples: where sound starts, its pitch and its longest
// gap.
constexpr std::uint64_t timerHz = 1193182;
constexpr std::uint64_t timerCountsPerStep = 2048;

}  // namespace

std::vector<std::int16_t> readRecording(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  // The division drops an odd trailing byte.
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

std::size_t samplesForPlayerSteps(std::uint64_t steps) {
  // Dividing last keeps the fraction until the end: one step is 98304000 / 1193182, cut to 82
  // samples.
  return static_cast<std::size_t>(steps * timerCountsPerStep * recordingSampleRate / timerHz);
}

std::size_t firstSound(Samples samples) {
  const auto sound =
      std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
  return static_cast<std::size_t>(sound - samples.begin());
}

double measuredHertz(Samples samples) {
  std::size_t first = 0;
  std::size_t last = 0;
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Zero counts as not positive: 5 to 0 is a change, -5 to 0 is not.
    if ((samples[i] > 0) == (samples[i - 1] > 0)) continue;
    if (changes++ == 0) first = i;
    last = i;
  }
  if (changes < 2) return 0;
  // Changes at samples 50, 100 and 150 bound 2 half periods, one period in 100 samples: 480 Hz.
  const double halfPeriods = changes - 1;
  return halfPeriods / 2.0 * recordingSampleRate / static_cast<double>(last - first);
}

std::size_t longestSilence(Samples samples) {
  std::size_t longest = 0;
  std::size_t current = 0;
  for (std::int16_t sample : samples) {
    current = sample == 0 ? current + 1 : 0;
    // Updated at each sample, so a silence that runs to the end counts too.
    longest = std::max(longest, current);
  }
  return longest;
}

}  // namespace tintwell::testing
