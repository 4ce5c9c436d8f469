// SPDX-License-Identifier: MIT
#include "platform/sdl_tone_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <exception>
#include <mutex>
#include <span>
#include <thread>

#include "platform/sdl_audio_library.h"
#include "platform/signals.h"
#include "platform/square_wave.h"
#include "platform/terminal_signals.h"

namespace tintwell {
namespace {

constexpr std::size_t ringCapacity = 1024;  // tones queued ahead of the device
constexpr Uint16 deviceBufferFrames = 512;  // about 10.7 ms

// Points stdout and stderr at /dev/null for as long as the sound library may run:
// its libraries print about missing cards and servers, from any of their calls and
// threads, and none of that may reach the terminal or a pipe. The program writes its
// own output through descriptors duplicated at start-up, so none of its own is lost.
class QuietStandardOutputs {
 public:
  QuietStandardOutputs() {
    std::fflush(stdout);
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    for (int i = 0; i < 2; ++i) {
      saved_[i] = fcntl(quieted[i], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
      if (saved_[i] >= 0) dup2(null, quieted[i]);
    }
    close(null);
  }
  ~QuietStandardOutputs() {
    std::fflush(stdout);
    std::fflush(stderr);
    for (int i = 0; i < 2; ++i) {
      if (saved_[i] < 0) continue;
      dup2(saved_[i], quieted[i]);
      close(saved_[i]);
    }
  }
  QuietStandardOutputs(const QuietStandardOutputs&) = delete;
  QuietStandardOutputs& operator=(const QuietStandardOutputs&) = delete;

 private:
  static constexpr int quieted[2] = {STDOUT_FILENO, STDERR_FILENO};
  int saved_[2] = {-1, -1};
};

void dropLogMessage(void*, int, SDL_LogPriority, const char*) {}

// Every signal the program handles (and those it ignores) goes to the program's
// own thread: the sound thread, and the threads the sound libraries start from it,
// keep them blocked. A crash is a crash on whichever thread it happens.
class HandledSignalsBlocked {
 public:
  HandledSignalsBlocked() {
    sigset_t blocked = SignalWatch::terminatingSet();
    for (int signalNumber : TerminalSignals::handledSignals) sigaddset(&blocked, signalNumber);
    for (int signalNumber : SignalWatch::ignoredSignals) sigaddset(&blocked, signalNumber);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
  }
  ~HandledSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  HandledSignalsBlocked(const HandledSignalsBlocked&) = delete;
  HandledSignalsBlocked& operator=(const HandledSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace

// A ring of tones with one writer (queue and silence, on the program's thread) and
// one reader (the audio callback): the callback takes no lock and allocates nothing.
struct SdlToneOutput::Device : ToneSource {
  explicit Device(const char* file) : libraryFile(file) {}

  std::array<QueuedTone, ringCapacity> ring{};
  std::atomic<std::uint64_t> written{0};     // tones put in, ever
  std::atomic<std::uint64_t> taken{0};       // tones the callback has taken, ever
  std::atomic<std::uint64_t> dropBefore{0};  // silence(): tones below this are forgotten
  std::uint64_t sounding = 0;                // the callback's: index of the tone it plays
  SquareWave wave{deviceLeadSamples};        // the callback's

  const char* libraryFile;
  // The program's thread's.
  std::optional<QuietStandardOutputs> quiet;
  std::thread soundThread;
  bool started = false;
  // Between the program's thread and the sound thread.
  std::mutex mutex;
  std::condition_variable changed;
  bool closeAsked = false;
  bool closed = false;
  // The sound thread's.
  std::optional<SdlAudioLibrary> sdl;
  bool subsystemUp = false;
  SDL_AudioDeviceID id = 0;

  std::optional<QueuedTone> nextTone() override {
    std::uint64_t next = taken.load(std::memory_order_relaxed);
    const std::uint64_t drop = dropBefore.load(std::memory_order_acquire);
    if (next < drop) next = drop;
    if (next == written.load(std::memory_order_acquire)) {
      taken.store(next, std::memory_order_release);
      return std::nullopt;
    }
    const QueuedTone tone = ring[next % ringCapacity];
    sounding = next;
    taken.store(next + 1, std::memory_order_release);
    return tone;
  }

  void render(std::span<std::int16_t> samples) {
    if (wave.playing() && sounding < dropBefore.load(std::memory_order_acquire)) wave.stop();
    wave.fill(samples, *this);
  }

  static void SDLCALL callback(void* self, Uint8* stream, int length) {
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    static_cast<Device*>(self)->render(
        std::span(samples, static_cast<std::size_t>(length) / sizeof(std::int16_t)));
  }

  // The sound thread: opens the device, lets it play until the program closes it,
  // then shuts the library down. Failing anywhere leaves the output silent.
  void run() {
    open();
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [this] { return closeAsked; });
    }
    shutDown();
    {
      std::lock_guard lock(mutex);
      closed = true;
    }
    changed.notify_all();
  }

  void open() {
    sdl = SdlAudioLibrary::load(libraryFile);
    if (!sdl) return;
    sdl->logSetOutputFunction(dropLogMessage, nullptr);
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->initSubSystem(SDL_INIT_AUDIO) != 0) return;
    subsystemUp = true;
    SDL_AudioSpec wanted{};
    wanted.freq = waveSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = deviceBufferFrames;
    wanted.callback = callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    id = sdl->openAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id != 0) sdl->pauseAudioDevice(id, 0);
  }

  // Closing stops the callback at once; tones still queued are cut.
  void shutDown() {
    if (!subsystemUp) return;
    if (id != 0) sdl->closeAudioDevice(id);
    sdl->quitSubSystem(SDL_INIT_AUDIO);
    if (sdl->wasInit(0) == 0) sdl->quit();
  }

  // A thread that cannot be made leaves the output silent.
  void start() {
    if (started) return;
    started = true;
    quiet.emplace();
    HandledSignalsBlocked blocked;
    try {
      soundThread = std::thread([this] { run(); });
    } catch (const std::exception&) {
      closed = true;
    }
  }

  void put(QueuedTone tone) {
    const std::uint64_t at = written.load(std::memory_order_relaxed);
    // A full ring means the device has stalled far behind: the tone goes unheard.
    if (at - taken.load(std::memory_order_acquire) >= ringCapacity) return;
    ring[at % ringCapacity] = tone;
    written.store(at + 1, std::memory_order_release);
  }

  // False when the sound thread is still in the library at the deadline: it is
  // left behind, and this object with it.
  bool close(std::chrono::steady_clock::time_point deadline) {
    if (!started) return true;
    {
      std::unique_lock lock(mutex);
      closeAsked = true;
      changed.notify_all();
      if (!changed.wait_until(lock, deadline, [this] { return closed; })) return false;
    }
    if (soundThread.joinable()) soundThread.join();
    quiet.reset();
    return true;
  }
};

SdlToneOutput::SdlToneOutput() : SdlToneOutput(sdlLibraryFile) {}

SdlToneOutput::SdlToneOutput(const char* libraryFile)
    : device_(std::make_unique<Device>(libraryFile)) {}

SdlToneOutput::~SdlToneOutput() {
  close();
}

bool SdlToneOutput::close(double secondsToWait) {
  if (!device_) return !leftBehind_;
  const double now =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  const double from = SignalWatch::pendingTermination() != 0
                          ? std::min(now, SignalWatch::terminationSeconds())
                          : now;
  const auto deadline = std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(from + secondsToWait)));
  if (device_->close(deadline)) {
    device_.reset();
    return true;
  }
  device_->soundThread.detach();
  static_cast<void>(device_.release());  // the sound thread still uses it
  leftBehind_ = true;
  return false;
}

void SdlToneOutput::queue(std::uint16_t divisor, std::uint16_t steps) {
  if (!device_) return;
  device_->put(QueuedTone{divisor, steps});
  device_->start();
}

void SdlToneOutput::silence() {
  if (!device_) return;
  device_->dropBefore.store(device_->written.load(std::memory_order_relaxed),
                            std::memory_order_release);
}

}  // namespace tintwell
