// SPDX-License-Identifier: MIT
#include "platform/program_output.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <ctime>

#include "platform/signal_wait.h"
#include "platform/signals.h"

namespace tintwell {
namespace {

// A terminal says it has room once fewer than 256 bytes wait in its output queue.
constexpr std::size_t terminalPiece = 256;
constexpr std::size_t pathCapacity = 256;

// A description of the terminal on `fd` of the program's own that never blocks;
// -1 when the terminal has no name that opens it again.
int ownTerminalDescription(int fd) {
  char name[pathCapacity];
  if (ttyname_r(fd, name, sizeof name) != 0) return -1;
  const int own = open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (own < 0) return -1;
  struct stat given {};
  struct stat opened {};
  if (fstat(fd, &given) != 0 || fstat(own, &opened) != 0 || given.st_rdev != opened.st_rdev) {
    close(own);
    return -1;
  }
  return own;
}

// Waits until `fd` has room, a terminating signal arrives, or the deadline (on the
// steady clock; infinite: none, before a signal) passes; true when it has room (or
// has failed, which the next write tells).
bool waitForRoom(int fd, double deadline) {
  const bool ending = !std::isinf(deadline);
  return waitFor({fd, POLLOUT, deadline, false, ending}) == Woken::ready;
}

}  // namespace

ProgramOutput::ProgramOutput(int fd) : fd_(fd), isTerminal_(isatty(fd) == 1) {
  struct stat status {};
  // The null device, too, takes every write at once.
  const bool known = fstat(fd, &status) == 0;
  isRegular_ = known && (S_ISREG(status.st_mode) || S_ISBLK(status.st_mode) ||
                         (S_ISCHR(status.st_mode) && status.st_rdev == makedev(1, 3)));
  if (isTerminal_) ownFd_ = ownTerminalDescription(fd);
  writeFd_ = ownFd_ >= 0 ? ownFd_ : fd;
  piece_ = isTerminal_ ? terminalPiece : PIPE_BUF;
}

ProgramOutput::~ProgramOutput() {
  if (ownFd_ >= 0) close(ownFd_);
  if (fd_ > STDERR_FILENO) close(fd_);
}

// A terminal stopped with Ctrl+S goes on once flow control is off, as it does when
// Ctrl+C is typed: it is turned off for a moment and the modes are left as they
// were. Only when the program is the terminal's foreground job: in the background
// the request would stop it.
void ProgramOutput::startStoppedTerminal() {
  if (restarted_ || !isTerminal_) return;
  restarted_ = true;
  if (tcgetpgrp(fd_) != getpgrp()) return;
  tcflow(fd_, TCOON);
  termios modes{};
  if (tcgetattr(fd_, &modes) != 0 || (modes.c_iflag & IXON) == 0) return;
  termios withoutFlowControl = modes;
  withoutFlowControl.c_iflag &= ~static_cast<tcflag_t>(IXON);
  tcsetattr(fd_, TCSANOW, &withoutFlowControl);
  tcsetattr(fd_, TCSANOW, &modes);
}

WriteResult ProgramOutput::write(std::string_view bytes, double graceAfterSignal) {
  const double graceEnd = steadySeconds() + graceAfterSignal;
  // A description that never blocks takes what it can; a shared one that may block
  // is written a piece at a time, and only once it has said it has room.
  const bool writesAtOnce = isRegular_ || ownFd_ >= 0;
  bool room = writesAtOnce;
  const std::size_t size = bytes.size();
  const auto taken = [&] { return size - bytes.size(); };
  while (!bytes.empty()) {
    const bool ending = SignalWatch::pendingTermination() != 0;
    if (ending) startStoppedTerminal();
    const double deadline =
        ending ? std::max(SignalWatch::terminationSeconds() + outputSecondsAfterSignal, graceEnd)
               : INFINITY;
    if (!room) room = waitForRoom(writeFd_, deadline);
    if (!room) {
      if (ending && steadySeconds() >= deadline)
        return {WriteResult::Kind::interrupted, 0, taken()};
      continue;  // another signal, or the terminating one that ends the wait now
    }
    const std::size_t piece = writesAtOnce ? bytes.size() : std::min(bytes.size(), piece_);
    const ssize_t written = ::write(writeFd_, bytes.data(), piece);
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      room = writesAtOnce;
      continue;
    }
    if (written == 0) return {WriteResult::Kind::failed, ENOSPC, taken()};
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
      return {WriteResult::Kind::failed, errno, taken()};
    if (errno != EINTR || !writesAtOnce) room = false;
  }
  return {WriteResult::Kind::written, 0, size};
}

}  // namespace tintwell
