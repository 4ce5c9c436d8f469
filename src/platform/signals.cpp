// SPDX-License-Identifier: MIT
#include "platform/signals.h"

#include <atomic>
#include <csignal>

#include "core/run_error.h"

namespace tintwell {
namespace {

// The one place with process-wide state: a signal handler can reach nothing else.
// Lock-free, so that a handler may set it whichever thread it runs on.
std::atomic<int> terminationSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::size_t terminatingCount = SignalWatch::terminatingSignals.size();
struct sigaction previousActions[terminatingCount];
struct sigaction previousPipeAction;

extern "C" void noteTermination(int signalNumber) {
  terminationSignal.store(signalNumber, std::memory_order_relaxed);
}

}  // namespace

// A signal that the caller left ignored (nohup, a script's background job) stays
// ignored. A reader that has gone makes a write fail with EPIPE, never end the run.
SignalWatch::SignalWatch() {
  struct sigaction action {};
  action.sa_handler = noteTermination;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a sleep or a blocked write returns at once
  for (std::size_t i = 0; i < terminatingCount; ++i) {
    sigaction(terminatingSignals[i], nullptr, &previousActions[i]);
    if (previousActions[i].sa_handler != SIG_IGN)
      sigaction(terminatingSignals[i], &action, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previousPipeAction);
}

SignalWatch::~SignalWatch() {
  for (std::size_t i = 0; i < terminatingCount; ++i)
    sigaction(terminatingSignals[i], &previousActions[i], nullptr);
  sigaction(SIGPIPE, &previousPipeAction, nullptr);
}

int SignalWatch::pendingTermination() {
  return terminationSignal.load(std::memory_order_relaxed);
}

void SignalWatch::throwIfTerminated() {
  if (int signalNumber = pendingTermination()) throw ProgramInterrupted{signalNumber};
}

}  // namespace tintwell
