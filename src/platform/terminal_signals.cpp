#include "platform/terminal_signals.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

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
volatile std::sig_atomic_t redrawRequested = 0;

constexpr int handledSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr int handledCount = 3;
struct sigaction previousActions[handledCount];

// Only async-signal-safe calls from here on.
void writeBytes(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(emergency.outputFd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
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
  sigprocmask(SIG_UNBLOCK, &suspend, nullptr);

  // Going on.
  sigprocmask(SIG_BLOCK, &suspend, nullptr);
  installSuspendHandler();
  setModes(emergency.runModes);
  writeBytes(emergency.startBytes, emergency.startLength);
  redrawRequested = 1;
  errno = savedErrno;
}

extern "C" void onRedrawSignal(int) {
  redrawRequested = 1;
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
  emergency.modesFd = modesFd;
  emergency.outputFd = outputFd;
  emergency.savedModes = savedModes;
  emergency.runModes = runModes;
  emergency.restoreLength = copyBytes(emergency.restoreBytes, restoreBytes);
  emergency.startLength = copyBytes(emergency.startBytes, startBytes);
  redrawRequested = 0;

  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < handledCount; ++i) {
    action.sa_handler = handledSignals[i] == SIGTSTP ? onSuspend : onRedrawSignal;
    sigaction(handledSignals[i], &action, &previousActions[i]);
  }
  // A suspension that the caller chose to ignore stays ignored.
  if (previousActions[0].sa_handler == SIG_IGN) sigaction(SIGTSTP, &previousActions[0], nullptr);
}

TerminalSignals::~TerminalSignals() {
  for (int i = 0; i < handledCount; ++i) sigaction(handledSignals[i], &previousActions[i], nullptr);
}

bool TerminalSignals::takeRedrawRequest() {
  if (!redrawRequested) return false;
  redrawRequested = 0;
  return true;
}

TerminalSignals::SuspendBlock::SuspendBlock() {
  sigset_t set = suspendSet();
  sigset_t before;
  sigprocmask(SIG_BLOCK, &set, &before);
  blocked_ = !sigismember(&before, SIGTSTP);
}

TerminalSignals::SuspendBlock::~SuspendBlock() {
  if (!blocked_) return;
  sigset_t set = suspendSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace tintwell
