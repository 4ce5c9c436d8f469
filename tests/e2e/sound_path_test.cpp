// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "e2e_support.h"
#include "support/tone_recording.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

// The recording's analysis.
using namespace tintwell::testing;

struct Tone {
  int frequency;
  int steps;
};

// A run that ends through a screen that sounds a run of tones.
struct SoundedRun {
  std::string name;
  std::string configuration;
  int exitStatus;
  std::vector<Tone> tones;
  bool everyCoreBusy = false;
};

// One spinning child process per core, each ending by itself after `seconds` at
// the latest, so the program has to compete for every core.
class BusyCores {
 public:
  explicit BusyCores(unsigned seconds) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i) {
      const pid_t child = fork();
      if (child == 0) {
        alarm(seconds);
        std::atomic<unsigned long> spin{0};
        for (;;) spin.fetch_add(1, std::memory_order_relaxed);
      }
      if (child > 0) children_.push_back(child);
    }
  }
  ~BusyCores() {
    for (pid_t child : children_) kill(child, SIGKILL);
    for (pid_t child : children_) waitpid(child, nullptr, 0);
  }
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  std::vector<pid_t> children_;
};

void PrintTo(const SoundedRun& run, std::ostream* out) {
  *out << run.name;
}

constexpr int highToneSteps = 13;  // 0.4 clock ticks
constexpr int lowToneSteps = 16;   // 0.5 clock ticks

std::vector<Tone> siren() {
  std::vector<Tone> tones;
  for (int frequency :
       {1000, 200, 1400, 240, 1800, 280, 2200, 320, 2600, 360, 3000, 400, 3400, 440, 3800, 480})
    tones.push_back({frequency, tones.size() % 2 == 0 ? highToneSteps : lowToneSteps});
  return tones;
}

std::vector<Tone> errorSweep() {
  std::vector<Tone> tones;
  for (int i = 10; i <= 40; ++i) {
    tones.push_back({100 * i, highToneSteps});
    tones.push_back({10 * i + 100, lowToneSteps});
  }
  return tones;
}

// The pitch the timer gives for a frequency: its divisor rounds down.
double soundedHertz(int frequency) {
  return 1193182.0 / (1193180 / frequency);
}

// The sweep's neighbouring tones are 2 to 2.5 % apart; the measure is good to
// about 0.2 % even for the shortest, highest tone.
constexpr double pitchTolerance = 0.01;

// A square wave never rests on zero, so a silent sample inside the run is a gap;
// a sample or two is allowed for a wave that passes through zero.
constexpr std::size_t longestSilenceAllowed = 2;

class SoundPathTest : public ::testing::TestWithParam<SoundedRun> {};

// SDL's file-writing audio driver stands in for the sound card: the file holds
// every sample the program handed to the device, in order.
TEST_P(SoundPathTest, SoundsItsTonesBackToBackAtTheirPitches) {
  const SoundedRun& run = GetParam();
  WorkFolder folder;
  folder.write("tintwell.cfg", run.configuration);
  const std::filesystem::path recording = folder.path() / "sound.raw";
  SessionOptions options;
  // The driver hands the device a 512-sample buffer (10.7 ms) every 12 ms: a
  // little slower than real time, so the device never runs dry between tones
  // that the program queues in real time, and it falls no further behind than
  // the waits of the closing screen make up for.
  options.environment = {{"SDL_AUDIODRIVER", "disk"},
                         {"SDL_DISKAUDIOFILE", recording.string()},
                         {"SDL_DISKAUDIODELAY", "12"}};
  std::optional<BusyCores> load;
  if (run.everyCoreBusy) load.emplace(20);
  TerminalSession session(folder.path(), options);
  // No keys: a key ending a wait could end the run before the device is done.
  session.runToEnd();
  load.reset();
  ASSERT_FALSE(session.timedOut());
  EXPECT_EQ(session.exitStatus(), run.exitStatus);
  if (!std::filesystem::exists(recording))
    GTEST_SKIP() << "no recording: SDL has no disk audio driver here";

  const std::vector<std::int16_t> samples = readRecording(recording);
  const Samples all(samples);
  const std::size_t start = firstSound(all);
  ASSERT_LT(start, samples.size()) << "nothing was sounded";
  std::uint64_t steps = 0;
  for (std::size_t k = 0; k < run.tones.size(); ++k) {
    const Tone& tone = run.tones[k];
    const std::size_t from = start + samplesForPlayerSteps(steps);
    steps += static_cast<std::uint64_t>(tone.steps);
    const std::size_t to = start + samplesForPlayerSteps(steps);
    ASSERT_LE(to, samples.size()) << "the recording stops in tone " << k;
    const double expected = soundedHertz(tone.frequency);
    EXPECT_NEAR(measuredHertz(all.subspan(from, to - from)), expected, expected * pitchTolerance)
        << "tone " << k << " of " << tone.frequency << " Hz";
  }
  const std::size_t end = start + samplesForPlayerSteps(steps);
  EXPECT_LE(longestSilence(all.subspan(start, end - start)), longestSilenceAllowed)
      << "a gap between tones";
  const Samples after = all.subspan(end);
  EXPECT_EQ(firstSound(after), after.size())
      << "sound " << firstSound(after) << " samples after the last tone";
}

INSTANTIATE_TEST_SUITE_P(
    , SoundPathTest,
    ::testing::Values(SoundedRun{"MissingSourceSoundsTheSiren",
                                 crlfLines({"missing.txt out.ans red"}), 1, siren()},
                      SoundedRun{"ErrorTrapPlaysTheSweep", crlfLines({"news.txt"}), 5,
                                 errorSweep()},
                      // A moment without the processor, shorter than the device's
                      // lead on the program, leaves no gap.
                      SoundedRun{"SirenWhileEveryCoreIsBusy",
                                 crlfLines({"missing.txt out.ans red"}), 1, siren(), true}),
    [](const ::testing::TestParamInfo<SoundedRun>& run) { return run.param.name; });

// What the dynamic loader reported loading, from the files LD_DEBUG_OUTPUT names.
std::string loaderReport(const std::filesystem::path& folder) {
  std::string report;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().filename().string().rfind("loader.", 0) != 0) continue;
    std::ifstream in(file.path());
    report.append(std::istreambuf_iterator<char>(in), {});
  }
  return report;
}

TEST(SoundLibraryTest, IsLoadedOnlyByARunThatSoundsATone) {
  struct Case {
    const char* name;
    std::string configuration;
    std::vector<std::string> arguments;
    bool loaded;
  };
  const Case cases[] = {
      {"converts its one entry", crlfLines({"news.txt news.ans red"}), {}, false},
      {"sounds the siren", crlfLines({"missing.txt out.ans red"}), {}, true},
      // Without waits no tone could finish.
      {"shows the siren without waits", crlfLines({"missing.txt out.ans red"}), {"-n"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkFolder folder;
    folder.write("tintwell.cfg", c.configuration);
    folder.write("news.txt", "Hi\r\n");
    SessionOptions options;
    options.environment = {{"LD_DEBUG", "libs"},
                           {"LD_DEBUG_OUTPUT", (folder.path() / "loader").string()},
                           {"SDL_AUDIODRIVER", "dummy"}};
    options.arguments = c.arguments;
    TerminalSession session(folder.path(), options);
    session.runToEnd();
    ASSERT_FALSE(session.timedOut());
    const std::string report = loaderReport(folder.path());
    ASSERT_NE(report.find("libtinfo"), std::string::npos) << "no loader report";
    EXPECT_EQ(report.find("libSDL2") != std::string::npos, c.loaded);
  }
}

}  // namespace
}  // namespace tintwell::e2e
