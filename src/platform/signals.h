// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <csignal>

namespace tintwell {

// For the life of the object, catches every signal whose default action ends the
// process without a crash (an interrupt, a hang-up, a termination, the timer and
// user signals, a CPU limit), and ignores SIGPIPE and SIGXFSZ, so that a reader that
// has gone or a file-size limit makes a write fail instead of ending the run. The
// handler only notes the first such signal and when it came; the sleeping, output
// and file calls of the platform see the note and throw ProgramInterrupted or stop
// waiting, so the run unwinds, closes its files and restores the terminal before
// the process dies by the signal. A signal that was ignored before is left ignored.
class SignalWatch {
 public:
  static constexpr std::array<int, 13> terminatingSignals = {
      SIGINT,    SIGQUIT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2,  SIGALRM,
      SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR, SIGXCPU, SIGSTKFLT};
  static constexpr std::array<int, 2> ignoredSignals = {SIGPIPE, SIGXFSZ};

  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // The terminating signal that has arrived, or 0.
  static int pendingTermination();
  // When it arrived, in seconds on the steady clock (CLOCK_MONOTONIC); 0 before.
  static double terminationSeconds();
  // Throws ProgramInterrupted when a terminating signal has arrived.
  static void throwIfTerminated();
  // The terminating signals, as a set for masks.
  static sigset_t terminatingSet();
};

// Ends the process by the signal's default action, so that a shell sees the signal
// and stops its loop; exits with 128 + the number should the signal not end it.
[[noreturn]] void dieBySignal(int signalNumber);

}  // namespace tintwell
