#include "platform/sdl_tone_output.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/square_wave.h"
#include "support/tone_recording.h"

namespace tintwell {
namespace {

// The recording's analysis.
using namespace tintwell::testing;

bool diskDriverBuiltIn() {
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
    if (std::strcmp(SDL_GetAudioDriver(i), "disk") == 0) return true;
  return false;
}

// SDL's file-writing driver stands in for a sound card: what it writes is what
// would have been heard.
TEST(SdlToneOutput, SirenReachesTheDeviceAtItsPitchesWithoutAGap) {
  if (!diskDriverBuiltIn()) GTEST_SKIP() << "SDL has no disk audio driver here";
  const std::string path = ::testing::TempDir() + "tintwell_siren_audio.raw";
  std::remove(path.c_str());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "2", 1);  // a buffer every 2 ms: the siren takes ~80 ms

  std::vector<std::uint16_t> divisors;
  std::vector<std::uint16_t> steps;
  for (int i = 10; i <= 38; i += 4) {
    divisors.insert(divisors.end(), {static_cast<std::uint16_t>(1193180 / (100 * i)),
                                     static_cast<std::uint16_t>(1193180 / (10 * i + 100))});
    steps.insert(steps.end(), {13, 16});
  }
  {
    SdlToneOutput output;
    for (std::size_t k = 0; k < divisors.size(); ++k) output.queue(divisors[k], steps[k]);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");

  const std::vector<std::int16_t> samples = readRecording(path);
  std::remove(path.c_str());
  const Samples all(samples);
  const std::size_t start = firstSound(all);
  std::uint64_t runSteps = 0;
  for (std::size_t k = 0; k < divisors.size(); ++k) {
    SCOPED_TRACE(k);
    const std::size_t from = start + samplesForPlayerSteps(runSteps);
    runSteps += steps[k];
    const std::size_t to = start + samplesForPlayerSteps(runSteps);
    ASSERT_LE(to, samples.size());
    const double expected = 1193182.0 / divisors[k];
    EXPECT_NEAR(measuredHertz(all.subspan(from, to - from)), expected, expected * 0.02);
  }
  // 1000 Hz first, 480 Hz last, about 22.3 and 27.5 ms each.
  EXPECT_NEAR(1193182.0 / divisors.front(), 1000.0, 1.0);
  EXPECT_NEAR(1193182.0 / divisors.back(), 480.0, 1.0);
  EXPECT_NEAR(samplesForSteps(13) * 1000.0 / waveSampleRate, 22.3, 0.05);
  EXPECT_NEAR(samplesForSteps(16) * 1000.0 / waveSampleRate, 27.5, 0.05);

  const std::size_t end = start + samplesForPlayerSteps(runSteps);
  EXPECT_EQ(longestSilence(all.subspan(start, end - start)), 0u) << "a gap between tones";
  const Samples after = all.subspan(end);
  EXPECT_EQ(firstSound(after), after.size()) << "sound after the end";
}

}  // namespace
}  // namespace tintwell
