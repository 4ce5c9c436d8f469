// SPDX-License-Identifier: MIT
#include "platform/signals.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/run_error.h"

namespace tintwell {
namespace {

// Process-wide state, as a signal handler can reach nothing else: the terminating
// signal and when it came (the terminal's signals keep theirs in
// terminal_signals.cpp). Lock-free, so that a handler may set it whichever thread it
// runs on.
std::atomic<int> terminationSignal{0};
std::atomic<std::int64_t> terminationNanoseconds{0};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

constexpr std::size_t terminatingCount = SignalWatch::terminatingSignals.size();
constexpr std::size_t ignoredCount = SignalWatch::ignoredSignals.size();
constexpr std::size_t crashCount = SignalWatch::crashSignals.size();
// Room for every real-time signal the system may have.
constexpr std::size_t realTimeRoom = 64;
struct sigaction previousActions[terminatingCount];
struct sigaction previousRealTimeActions[realTimeRoom];
struct sigaction previousIgnoredActions[ignoredCount];
struct sigaction previousCrashActions[crashCount];

// The temporary files' names, ready for the crash handler: a slot is in use while
// its flag is set, and its name is complete before the flag is.
constexpr std::size_t temporarySlots = 4;
constexpr std::size_t longestTemporaryName = 4096;
char temporaryNames[temporarySlots][longestTemporaryName];
std::atomic<bool> temporaryInUse[temporarySlots];
static_assert(std::atomic<bool>::is_always_lock_free);

// A stack of its own for the crash handler, which a stack overflow leaves none.
constexpr std::size_t crashStackSize = 64 * 1024;
alignas(16) char crashStack[crashStackSize];

constexpr std::int64_t nanosecondsPerSecond = 1000000000;

// The first signal counts; the time is there before the signal is seen. The other
// terminating signals are held back while it runs (see the mask below).
extern "C" void noteTermination(int signalNumber) {
  if (terminationSignal.load(std::memory_order_relaxed) != 0) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  terminationNanoseconds.store(now.tv_sec * nanosecondsPerSecond + now.tv_nsec,
                               std::memory_order_relaxed);
  terminationSignal.store(signalNumber, std::memory_order_release);
}

// "tintwell: ended by signal N\n", made without anything a handler may not call.
void tellCrash(int signalNumber) {
  char line[48] = "tintwell: ended by signal ";
  std::size_t length = sizeof "tintwell: ended by signal " - 1;
  char digits[12];
  std::size_t count = 0;
  for (unsigned rest = static_cast<unsigned>(signalNumber); rest > 0 || count == 0; rest /= 10)
    digits[count++] = static_cast<char>('0' + rest % 10);
  while (count > 0) line[length++] = digits[--count];
  line[length++] = '\n';
  ssize_t ignored = ::write(STDERR_FILENO, line, length);
  (void)ignored;
}

// The signal, back at its default, ends the process once the handler returns (a
// fault is met again; a raised one waits, held back while the handler runs).
extern "C" void removeTemporariesAndCrash(int signalNumber) {
  tellCrashAndRemoveTemporaries(signalNumber);
  raise(signalNumber);
}

void catchSignal(int signalNumber, const struct sigaction& action, struct sigaction& previous) {
  sigaction(signalNumber, nullptr, &previous);
  if (previous.sa_handler != SIG_IGN) sigaction(signalNumber, &action, nullptr);
}

void installCrashHandler() {
  stack_t alternate{};
  alternate.ss_sp = crashStack;
  alternate.ss_size = crashStackSize;
  sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_handler = removeTemporariesAndCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (std::size_t i = 0; i < crashCount; ++i)
    sigaction(SignalWatch::crashSignals[i], &action, &previousCrashActions[i]);
}

}  // namespace

void tellCrashAndRemoveTemporaries(int signalNumber) {
  for (std::size_t slot = 0; slot < temporarySlots; ++slot)
    if (temporaryInUse[slot].load(std::memory_order_acquire)) ::unlink(temporaryNames[slot]);
  tellCrash(signalNumber);
}

sigset_t SignalWatch::terminatingSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber : terminatingSignals) sigaddset(&set, signalNumber);
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber)
    sigaddset(&set, signalNumber);
  return set;
}

void SignalWatch::holdTerminatingSignals() {
  const sigset_t set = terminatingSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void TemporaryNames::keep(const char* path) {
  const std::size_t length = std::strlen(path);
  if (length >= longestTemporaryName) return;
  for (std::size_t slot = 0; slot < temporarySlots; ++slot) {
    if (temporaryInUse[slot].load(std::memory_order_relaxed)) continue;
    std::memcpy(temporaryNames[slot], path, length + 1);
    temporaryInUse[slot].store(true, std::memory_order_release);
    return;
  }
}

void TemporaryNames::forget(const char* path) {
  for (std::size_t slot = 0; slot < temporarySlots; ++slot)
    if (temporaryInUse[slot].load(std::memory_order_relaxed) &&
        std::strcmp(temporaryNames[slot], path) == 0)
      temporaryInUse[slot].store(false, std::memory_order_release);
}

// A signal that the caller left ignored (nohup, a script's background job) stays
// ignored.
SignalWatch::SignalWatch() {
  struct sigaction action {};
  action.sa_handler = noteTermination;
  action.sa_mask = terminatingSet();
  action.sa_flags = 0;  // no SA_RESTART: a sleep or a blocked write returns at once
  for (std::size_t i = 0; i < terminatingCount; ++i)
    catchSignal(terminatingSignals[i], action, previousActions[i]);
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber)
    catchSignal(signalNumber, action,
                previousRealTimeActions[static_cast<std::size_t>(signalNumber - SIGRTMIN)]);
  installCrashHandler();
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (std::size_t i = 0; i < ignoredCount; ++i)
    sigaction(ignoredSignals[i], &ignore, &previousIgnoredActions[i]);
}

SignalWatch::~SignalWatch() {
  for (std::size_t i = 0; i < terminatingCount; ++i)
    sigaction(terminatingSignals[i], &previousActions[i], nullptr);
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber)
    sigaction(signalNumber,
              &previousRealTimeActions[static_cast<std::size_t>(signalNumber - SIGRTMIN)], nullptr);
  for (std::size_t i = 0; i < crashCount; ++i)
    sigaction(crashSignals[i], &previousCrashActions[i], nullptr);
  for (std::size_t i = 0; i < ignoredCount; ++i)
    sigaction(ignoredSignals[i], &previousIgnoredActions[i], nullptr);
}

int SignalWatch::pendingTermination() {
  return terminationSignal.load(std::memory_order_acquire);
}

double SignalWatch::terminationSeconds() {
  if (pendingTermination() == 0) return 0;
  return static_cast<double>(terminationNanoseconds.load(std::memory_order_relaxed)) /
         static_cast<double>(nanosecondsPerSecond);
}

void SignalWatch::throwIfTerminated() {
  if (int signalNumber = pendingTermination()) throw ProgramInterrupted{signalNumber};
}

void dieBySignal(int signalNumber) {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(signalNumber, &byDefault, nullptr);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signalNumber);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(signalNumber);
  std::exit(128 + signalNumber);
}

}  // namespace tintwell
