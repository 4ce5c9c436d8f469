// SPDX-License-Identifier: MIT
#include "platform/terminal_signals.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "platform/signals.h"

namespace tintwell {
namespace {

// A signal handler can reach nothing but these. They are set before the handlers
// are installed and not changed while they are.
constexpr std::size_t byteCapacity = 64;
struct EmergencyState {
  int modesFd = -1;
  int outputFd = -1;
  termios savedModes{};
  termios runModes{};
  char restoreBytes[byteCapacity]{};
  std::size_t restoreLength = 0;
  char startBytes[byteCapacity]{};
  std::size_t startLength = 0;
};
EmergencyState emergency;
// Set by a handler, taken by the program's thread: lock-free, so a handler may set it.
std::atomic<bool> redrawRequested{false};
// The handlers share one set of saved actions and terminal state: a second watch
// would overwrite the first one's.
std::atomic<bool> watchAlive{false};
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr int handledCount = static_cast<int>(TerminalSignals::handledSignals.size());
struct sigaction previousActions[handledCount];
constexpr int crashCount = static_cast<int>(TerminalSignals::crashSignals.size());
struct sigaction previousCrashActions[crashCount];

// A handler writes pieces the terminal has room for, and gives up on one that
// takes nothing for this many slices of this long.
constexpr int handlerWaitSlices = 10;
constexpr int handlerSliceMilliseconds = 20;
constexpr std::size_t handlerPiece = 256;

// Only async-signal-safe calls from here on. The output may be the shell's own
// description, which blocks: a piece goes only once the terminal has room for it.
void writeBytes(const char* bytes, std::size_t length) {
  int idle = 0;
  while (length > 0 && idle < handlerWaitSlices) {
    pollfd ready{emergency.outputFd, POLLOUT, 0};
    if (poll(&ready, 1, handlerSliceMilliseconds) <= 0) {
      ++idle;
      continue;
    }
    const ssize_t written =
        write(emergency.outputFd, bytes, length < handlerPiece ? length : handlerPiece);
    if (written > 0) {
      bytes += written;
      length -= static_cast<std::size_t>(written);
    } else if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
      ++idle;
    } else {
      return;
    }
  }
}

void setModes(const termios& modes) {
  if (emergency.modesFd >= 0) tcsetattr(emergency.modesFd, TCSANOW, &modes);
}

extern "C" void onSuspend(int);

void installSuspendHandler() {
  struct sigaction action {};
  action.sa_handler = onSuspend;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
}

// Restores the terminal, stops the process the default way and, once it goes on,
// sets the run's modes again.
extern "C" void onSuspend(int) {
  const int savedErrno = errno;
  writeBytes(emergency.restoreBytes, emergency.restoreLength);
  setModes(emergency.savedModes);

  struct sigaction stopByDefault {};
  stopByDefault.sa_handler = SIG_DFL;
  sigemptyset(&stopByDefault.sa_mask);
  sigaction(SIGTSTP, &stopByDefault, nullptr);
  raise(SIGTSTP);  // pending until unblocked just below
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &suspend, nullptr);

  // Going on.
  pthread_sigmask(SIG_BLOCK, &suspend, nullptr);
  installSuspendHandler();
  setModes(emergency.runModes);
  writeBytes(emergency.startBytes, emergency.startLength);
  redrawRequested.store(true, std::memory_order_relaxed);
  errno = savedErrno;
}

// A crash: the terminal is given back as it was, then the signal does what it would
// have done (a core dump). Its action is the default again already (SA_RESETHAND),
// and it is not held back while this runs (SA_NODEFER).
// A terminal stopped with Ctrl+S goes on while flow control is off.
extern "C" void onCrash(int signalNumber) {
  if (emergency.modesFd >= 0 && tcgetpgrp(emergency.modesFd) == getpgrp()) {
    termios withoutFlowControl = emergency.savedModes;
    withoutFlowControl.c_iflag &= ~static_cast<tcflag_t>(IXON);
    setModes(withoutFlowControl);
  }
  writeBytes(emergency.restoreBytes, emergency.restoreLength);
  setModes(emergency.savedModes);
  tellCrashAndRemoveTemporaries(signalNumber);
  raise(signalNumber);
}

extern "C" void onRedrawSignal(int) {
  redrawRequested.store(true, std::memory_order_relaxed);
}

std::size_t copyBytes(char* target, const std::string& bytes) {
  const std::size_t length = bytes.size() < byteCapacity ? bytes.size() : byteCapacity;
  std::memcpy(target, bytes.data(), length);
  return length;
}

sigset_t suspendSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  return set;
}

}  // namespace

TerminalSignals::TerminalSignals(int modesFd, const termios& savedModes, const termios& runModes,
                                 int outputFd, const std::string& restoreBytes,
                                 const std::string& startBytes) {
  if (watchAlive.exchange(true)) throw std::logic_error("a second TerminalSignals while one lives");
  emergency.modesFd = modesFd;
  emergency.outputFd = outputFd;
  emergency.savedModes = savedModes;
  emergency.runModes = runModes;
  emergency.restoreLength = copyBytes(emergency.restoreBytes, restoreBytes);
  emergency.startLength = copyBytes(emergency.startBytes, startBytes);
  redrawRequested.store(false, std::memory_order_relaxed);

  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < handledCount; ++i) {
    sigaction(handledSignals[i], nullptr, &previousActions[i]);
    // A suspension that the caller chose to ignore stays ignored.
    if (handledSignals[i] == SIGTSTP && previousActions[i].sa_handler == SIG_IGN) continue;
    action.sa_handler = handledSignals[i] == SIGTSTP ? onSuspend : onRedrawSignal;
    sigaction(handledSignals[i], &action, nullptr);
  }
  struct sigaction crash {};
  crash.sa_handler = onCrash;
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int i = 0; i < crashCount; ++i) sigaction(crashSignals[i], &crash, &previousCrashActions[i]);
}

TerminalSignals::~TerminalSignals() {
  for (int i = 0; i < handledCount; ++i) sigaction(handledSignals[i], &previousActions[i], nullptr);
  for (int i = 0; i < crashCount; ++i)
    sigaction(crashSignals[i], &previousCrashActions[i], nullptr);
  watchAlive.store(false);
}

bool TerminalSignals::takeRedrawRequest() {
  return redrawRequested.exchange(false, std::memory_order_relaxed);
}

bool TerminalSignals::redrawPending() {
  return redrawRequested.load(std::memory_order_relaxed);
}

TerminalSignals::SuspendBlock::SuspendBlock() {
  sigset_t set = suspendSet();
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &set, &before);
  blocked_ = !sigismember(&before, SIGTSTP);
}

TerminalSignals::SuspendBlock::~SuspendBlock() {
  if (!blocked_) return;
  sigset_t set = suspendSet();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace tintwell
