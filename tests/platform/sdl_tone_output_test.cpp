// SPDX-License-Identifier: MIT
#include "platform/sdl_tone_output.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl_audio_library.h"
#include "platform/square_wave.h"
#include "support/tone_recording.h"

namespace tintwell {
namespace {

// The recording's analysis.
using namespace tintwell::testing;
using namespace std::chrono_literals;

// Bounds for the device that a loaded machine does not reach: they only end a test
// whose device never comes.
constexpr int deviceWaitSlices = 1000;  // of 10 ms
constexpr double closingSeconds = 30;
// The device may play one buffer of silence more before the first tone.
constexpr std::size_t deviceBufferFrames = 512;

// While a tone output lives, stdout and stderr point at /dev/null (the sound
// libraries print there): the tests check their results once it is closed.

// SDL's file-writing driver stands in for a sound card: what it writes is what
// would have been heard. A buffer every 2 ms: far faster than real time.
class DiskDriver {
 public:
  // The file's name holds the process number: other runs of the tests may record too.
  explicit DiskDriver(const std::string& name)
      : path_(::testing::TempDir() + std::to_string(getpid()) + "_" + name) {
    std::remove(path_.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
  }
  ~DiskDriver() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    std::remove(path_.c_str());
  }
  DiskDriver(const DiskDriver&) = delete;
  DiskDriver& operator=(const DiskDriver&) = delete;

  std::vector<std::int16_t> samples() const { return readRecording(path_); }
  // Waits for the device to have written at least this many samples.
  bool recorded(std::size_t samples) const {
    for (int i = 0; i < deviceWaitSlices; ++i, std::this_thread::sleep_for(10ms)) {
      std::error_code error;
      const auto bytes = std::filesystem::file_size(path_, error);
      if (!error && bytes >= samples * sizeof(std::int16_t) && bytes > 0) return true;
    }
    return false;
  }

 private:
  std::string path_;
};

TEST(SdlToneOutput, SirenReachesTheDeviceAtItsPitchesWithoutAGapAfterTheLead) {
  DiskDriver driver("tintwell_siren_audio.raw");
  std::vector<std::uint16_t> divisors;
  std::vector<std::uint16_t> steps;
  for (int i = 10; i <= 38; i += 4) {
    divisors.insert(divisors.end(), {static_cast<std::uint16_t>(1193180 / (100 * i)),
                                     static_cast<std::uint16_t>(1193180 / (10 * i + 100))});
    steps.insert(steps.end(), {13, 16});
  }
  if (!SdlAudioLibrary::load()) GTEST_SKIP() << "no sound library here";
  std::uint64_t allSteps = 0;
  for (std::uint16_t s : steps) allSteps += s;
  // The lead, a buffer of slack, the tones, and a buffer of what follows them.
  const std::size_t wanted =
      deviceLeadSamples + 2 * deviceBufferFrames + samplesForPlayerSteps(allSteps);
  bool recorded = false;
  {
    SdlToneOutput output;
    for (std::size_t k = 0; k < divisors.size(); ++k) output.queue(divisors[k], steps[k]);
    recorded = driver.recorded(wanted);
    EXPECT_TRUE(output.close(closingSeconds));
  }
  if (!recorded) GTEST_SKIP() << "no recording: SDL's disk driver is missing";

  const std::vector<std::int16_t> samples = driver.samples();
  const Samples all(samples);
  const std::size_t start = firstSound(all);
  // The tones were queued before the device opened: the recording starts with the
  // lead, 50 ms of silence, and perhaps one silent device buffer more.
  EXPECT_GE(start, deviceLeadSamples);
  EXPECT_LE(start, deviceLeadSamples + deviceBufferFrames);
  EXPECT_EQ(deviceLeadSamples, 2400u);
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

TEST(SdlToneOutput, LoadsTheSoundLibraryOnlyWhenItHasEveryFunction) {
  struct Case {
    const char* file;
    bool loads;
  };
  const Case cases[] = {
      {"libtintwell-no-such-library.so.0", false},
      {"libm.so.6", false},  // a library, but not the sound library
      {sdlLibraryFile, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(SdlAudioLibrary::load(c.file).has_value(), c.loads);
    if (c.loads) continue;
    // Without the library the tones go unheard, and nothing fails or waits.
    SdlToneOutput output(c.file);
    output.queue(1193, 13);
    output.silence();
    output.queue(5965, 16);
    EXPECT_TRUE(output.close(closingSeconds));
  }
}

std::atomic<pthread_t> handlingThread;
std::atomic<int> handled{0};

void noteHandlingThread(int) {
  handlingThread.store(pthread_self());
  handled.fetch_add(1);
}

// A signal sent to the process goes to a thread that does not block it: with the
// program's thread blocking it, a sound thread that took it would run the handler
// in the middle of whatever the program was doing.
TEST(SdlToneOutput, SoundThreadsLeaveEveryHandledSignalToTheProgramsThread) {
  if (!SdlAudioLibrary::load()) GTEST_SKIP() << "no sound library here";
  DiskDriver driver("tintwell_signal_audio.raw");
  struct Seen {
    int signalNumber;
    int handledElsewhere;  // while blocked here
    int handledHere;       // once unblocked
    bool onThisThread;
  };
  std::vector<Seen> seen;
  bool recorded = false;
  std::optional<SdlToneOutput> output(std::in_place);
  output->queue(1193, 65535);  // about two minutes: the device thread runs throughout
  recorded = driver.recorded(1);
  const std::vector<int> signalNumbers = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,  SIGUSR1,
                                          SIGALRM, SIGTSTP, SIGCONT, SIGWINCH, SIGPIPE};
  for (int signalNumber : recorded ? signalNumbers : std::vector<int>{}) {
    struct sigaction noting {};
    noting.sa_handler = noteHandlingThread;
    sigemptyset(&noting.sa_mask);
    struct sigaction previous {};
    sigaction(signalNumber, &noting, &previous);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signalNumber);
    handled = 0;
    pthread_sigmask(SIG_BLOCK, &one, nullptr);
    kill(getpid(), signalNumber);
    std::this_thread::sleep_for(50ms);
    Seen now{signalNumber, handled.load(), 0, false};
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);  // a pending signal is handled here and now
    now.handledHere = handled.load() - now.handledElsewhere;
    now.onThisThread = pthread_equal(handlingThread.load(), pthread_self()) != 0;
    seen.push_back(now);
    sigaction(signalNumber, &previous, nullptr);
  }
  EXPECT_TRUE(output->close(closingSeconds));
  output.reset();
  if (!recorded) GTEST_SKIP() << "no recording: SDL's disk driver is missing";
  for (const Seen& s : seen) {
    SCOPED_TRACE(strsignal(s.signalNumber));
    EXPECT_EQ(s.handledElsewhere, 0) << "handled on another thread";
    EXPECT_EQ(s.handledHere, 1);
    EXPECT_TRUE(s.onThisThread);
  }
}

}  // namespace
}  // namespace tintwell
