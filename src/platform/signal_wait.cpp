// SPDX-License-Identifier: MIT
#include "platform/signal_wait.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <ctime>

#include "platform/signals.h"
#include "platform/terminal_signals.h"

namespace tintwell {
namespace {

// A deadline already past leaves zero, so ppoll looks once without blocking; 2.25 seconds left
// become 2 s and 250000000 ns.
timespec timeLeft(double deadline) {
  const double left = std::max(0.0, deadline - steadySeconds());
  timespec timeout{};
  timeout.tv_sec = static_cast<time_t>(left);
  timeout.tv_nsec = static_cast<long>((left - std::floor(left)) * 1e9);
  return timeout;
}

sigset_t watchedSet() {
  sigset_t set = SignalWatch::terminatingSet();
  for (int signalNumber : TerminalSignals::handledSignals) sigaddset(&set, signalNumber);
  return set;
}

// A noted termination stays set, so without `afterTermination` each later wait ends at once.
bool flagged(const WaitFor& what) {
  return (SignalWatch::pendingTermination() != 0 && !what.afterTermination) ||
         (what.redraw && TerminalSignals::redrawPending());
}

}  // namespace

double steadySeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

Woken waitFor(const WaitFor& what) {
  const sigset_t watched = watchedSet();
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &watched, &before);
  Woken woken = Woken::signal;
  if (!flagged(what)) {
    pollfd ready{what.fd, what.events, 0};
    const timespec timeout = timeLeft(what.deadline);
    // ppoll puts the caller's mask back and starts waiting in one step; unblocking beforehand
    // would let a signal slip in between and the wait sleep on.
    const int count = ppoll(what.fd >= 0 ? &ready : nullptr, what.fd >= 0 ? 1 : 0,
                            std::isinf(what.deadline) ? nullptr : &timeout, &before);
    // A count of -1, as when a handler ran, keeps `signal`.
    if (count > 0) woken = Woken::ready;
    if (count == 0) woken = Woken::deadline;
  }
  // A signal still held back is delivered here, unless the caller's own mask blocks it.
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return woken;
}

}  // namespace tintwell
