// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <csignal>

namespace tintwell {

// Catches SIGINT, SIGQUIT, SIGTERM and SIGHUP for the life of the object, and
// ignores SIGPIPE. The handler only notes the signal; the sleeping and file calls
// of the platform see the note and throw ProgramInterrupted, so the run unwinds,
// closes its files and restores the terminal before the process exits with 128 +
// the signal number. A signal that was ignored before is left ignored.
class SignalWatch {
 public:
  static constexpr std::array<int, 4> terminatingSignals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // The terminating signal that has arrived, or 0.
  static int pendingTermination();
  // Throws ProgramInterrupted when a terminating signal has arrived.
  static void throwIfTerminated();
};

}  // namespace tintwell
