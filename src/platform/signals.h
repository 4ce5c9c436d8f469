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
//
// The signals of a crash (a bad address, an abort, a bad instruction, ...) cannot be
// unwound: their handler removes the temporary files the run is writing, whose names
// it keeps ready (`TemporaryNames`), tells the signal on stderr, and lets the signal
// end the process as it would have.
class SignalWatch {
 public:
  // With these, every real-time signal (SIGRTMIN to SIGRTMAX).
  static constexpr std::array<int, 13> terminatingSignals = {
      SIGINT,    SIGQUIT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2,  SIGALRM,
      SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR, SIGXCPU, SIGSTKFLT};
  static constexpr std::array<int, 2> ignoredSignals = {SIGPIPE, SIGXFSZ};
  static constexpr std::array<int, 7> crashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
                                                      SIGILL,  SIGTRAP, SIGSYS};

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
  // Holds every terminating signal back from here on: the process then ends as it
  // has decided, or by a signal that came before.
  static void holdTerminatingSignals();
};

// The temporary files being written, by name, for the crash handler to remove: a
// few fixed slots, filled and emptied by the one thread that makes and renames them.
class TemporaryNames {
 public:
  static void keep(const char* path);
  static void forget(const char* path);
};

// What a crash's handler does before the signal ends the process, with only calls a
// handler may make: the temporary files being written go, and the signal is told
// on stderr.
void tellCrashAndRemoveTemporaries(int signalNumber);

// Ends the process by the signal's default action, so that a shell sees the signal
// and stops its loop; exits with 128 + the number should the signal not end it.
[[noreturn]] void dieBySignal(int signalNumber);

}  // namespace tintwell
