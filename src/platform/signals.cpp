// SPDX-License-Identifier: MIT
#include "platform/signals.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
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
struct sigaction previousActions[terminatingCount];
struct sigaction previousIgnoredActions[ignoredCount];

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

}  // namespace

sigset_t SignalWatch::terminatingSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber : terminatingSignals) sigaddset(&set, signalNumber);
  return set;
}

// A signal that the caller left ignored (nohup, a script's background job) stays
// ignored.
SignalWatch::SignalWatch() {
  struct sigaction action {};
  action.sa_handler = noteTermination;
  action.sa_mask = terminatingSet();
  action.sa_flags = 0;  // no SA_RESTART: a sleep or a blocked write returns at once
  for (std::size_t i = 0; i < terminatingCount; ++i) {
    sigaction(terminatingSignals[i], nullptr, &previousActions[i]);
    if (previousActions[i].sa_handler != SIG_IGN)
      sigaction(terminatingSignals[i], &action, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (std::size_t i = 0; i < ignoredCount; ++i)
    sigaction(ignoredSignals[i], &ignore, &previousIgnoredActions[i]);
}

SignalWatch::~SignalWatch() {
  for (std::size_t i = 0; i < terminatingCount; ++i)
    sigaction(terminatingSignals[i], &previousActions[i], nullptr);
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
