// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "core/write_result.h"

namespace tintwell {

// One of the program's own outputs (the picture's, or stderr), on a descriptor of
// its own duplicated at start-up, so that whatever else points the standard
// descriptors elsewhere for a while, nothing of the program's is lost.
//
// A write waits as long as the other side needs, a terminal whose output is
// stopped (XOFF) or a pipe that is not read, and drops nothing; only a terminating
// signal ends the wait. It never blocks in the system: on a terminal it writes
// through a non-blocking description of the terminal's own, opened by name, so the
// shell's description keeps its flags; elsewhere (a pipe, a socket, a terminal that
// cannot be opened by name) it writes pieces that the other side can take at once
// once it says it has room (a pipe takes PIPE_BUF bytes after POLLOUT). The wait
// itself lets every signal in. Once a terminating signal has arrived, a stopped
// terminal is started again, as the terminal does for Ctrl+C, and the rest of the
// output gets until shortly after the signal.
class ProgramOutput {
 public:
  // Takes over `fd`, which is closed with the object.
  explicit ProgramOutput(int fd);
  ~ProgramOutput();
  ProgramOutput(const ProgramOutput&) = delete;
  ProgramOutput& operator=(const ProgramOutput&) = delete;

  // The descriptor given, for its terminal modes and size.
  int fd() const { return fd_; }
  // Where a signal handler may write: it must not block there for long either.
  int handlerFd() const { return writeFd_; }
  bool isTerminal() const { return isTerminal_; }

  // `graceAfterSignal`: once a terminating signal has arrived, the write gets at
  // least this long from now, past the output's usual time (for the few bytes that
  // give a terminal its colours back after a cut).
  WriteResult write(std::string_view bytes, double graceAfterSignal = 0);

 private:
  void startStoppedTerminal();

  int fd_;
  bool isTerminal_;
  bool isRegular_;     // a file, block device or /dev/null: a write never waits on a reader
  int ownFd_ = -1;     // the terminal's own non-blocking description, or -1
  int writeFd_;        // where the bytes go
  std::size_t piece_;  // the most bytes written at once after the output said it had room
  bool restarted_ = false;
};

// How long the program's outputs still get once a terminating signal has arrived.
inline constexpr double outputSecondsAfterSignal = 0.5;

}  // namespace tintwell
