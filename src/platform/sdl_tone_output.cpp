// SPDX-License-Identifier: MIT
#include "platform/sdl_tone_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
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

// Points stderr at /dev/null while the sound system starts: its libraries print
// about missing cards and servers, and none of that may reach the terminal. The
// program itself writes to stderr only once the tone output is closed, which waits
// for the start-up to end, so none of its own lines is lost here.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

void dropLogMessage(void*, int, SDL_LogPriority, const char*) {}

// Every signal the program handles (and SIGPIPE, which it ignores) goes to the
// program's own thread: the opening thread, and the threads the sound libraries
// start from it, keep them blocked.
class HandledSignalsBlocked {
 public:
  HandledSignalsBlocked() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signalNumber : SignalWatch::terminatingSignals) sigaddset(&blocked, signalNumber);
    for (int signalNumber : TerminalSignals::handledSignals) sigaddset(&blocked, signalNumber);
    sigaddset(&blocked, SIGPIPE);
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
  std::thread opener;
  bool openerStarted = false;
  std::optional<SdlAudioLibrary> sdl;  // the opening thread's until it is joined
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

  // Runs on the opening thread. Failing anywhere leaves the output silent.
  void open() {
    QuietStderr quiet;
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

  void startOpening() {
    if (openerStarted) return;
    openerStarted = true;
    HandledSignalsBlocked blocked;
    opener = std::thread([this] { open(); });
  }

  void put(QueuedTone tone) {
    const std::uint64_t at = written.load(std::memory_order_relaxed);
    // A full ring means the device has stalled far behind: the tone goes unheard.
    if (at - taken.load(std::memory_order_acquire) >= ringCapacity) return;
    ring[at % ringCapacity] = tone;
    written.store(at + 1, std::memory_order_release);
  }

  // Closing stops the callback at once; tones still queued are cut.
  void close() {
    if (opener.joinable()) opener.join();
    if (!subsystemUp) return;
    if (id != 0) sdl->closeAudioDevice(id);
    sdl->quitSubSystem(SDL_INIT_AUDIO);
    if (sdl->wasInit(0) == 0) sdl->quit();
  }
};

SdlToneOutput::SdlToneOutput() : SdlToneOutput(sdlLibraryFile) {}

SdlToneOutput::SdlToneOutput(const char* libraryFile)
    : device_(std::make_unique<Device>(libraryFile)) {}

SdlToneOutput::~SdlToneOutput() {
  device_->close();
}

void SdlToneOutput::queue(std::uint16_t divisor, std::uint16_t steps) {
  device_->put(QueuedTone{divisor, steps});
  device_->startOpening();
}

void SdlToneOutput::silence() {
  device_->dropBefore.store(device_->written.load(std::memory_order_relaxed),
                            std::memory_order_release);
}

}  // namespace tintwell
