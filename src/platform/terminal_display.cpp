#include "platform/terminal_display.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "platform/terminal_signals.h"

namespace tintwell {
namespace {

// A terminal that takes no bytes for this long gets no more of this frame.
constexpr int stalledOutputMilliseconds = 2000;
constexpr int pollSliceMilliseconds = 100;

// Non-canonical, no echo, one byte at a time; Ctrl+C still signals.
termios runModesFrom(const termios& saved) {
  termios modes = saved;
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

// A closed pipe must not end the process: SIGPIPE is held back during the write
// and a SIGPIPE that the write raised is taken away again.
class PipeSignalHold {
 public:
  PipeSignalHold() {
    sigset_t pipeSet = onlyPipe();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSet, &before);
    wasBlocked_ = sigismember(&before, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE);
  }
  ~PipeSignalHold() {
    sigset_t pipeSet = onlyPipe();
    sigset_t pending;
    sigpending(&pending);
    if (!wasPending_ && sigismember(&pending, SIGPIPE)) {
      const timespec noWait{0, 0};
      sigtimedwait(&pipeSet, nullptr, &noWait);
    }
    if (!wasBlocked_) pthread_sigmask(SIG_UNBLOCK, &pipeSet, nullptr);
  }
  PipeSignalHold(const PipeSignalHold&) = delete;
  PipeSignalHold& operator=(const PipeSignalHold&) = delete;

 private:
  static sigset_t onlyPipe() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
  }
  bool wasBlocked_ = false;
  bool wasPending_ = false;
};

}  // namespace

TerminalDisplay::TerminalDisplay(int inputFd, int outputFd)
    : inputFd_(inputFd), outputFd_(outputFd), outputIsTerminal_(isatty(outputFd) == 1) {
  if (outputIsTerminal_) size_ = querySize();
  takeOverModes();
  if (outputIsTerminal_) writeOut(terminalStartSequence());
}

TerminalDisplay::~TerminalDisplay() {
  if (!finished_) restoreTerminal();
}

void TerminalDisplay::setColourMode(bool useColour) {
  if (useColour != useColour_) onTerminal_.reset();
  useColour_ = useColour;
}

void TerminalDisplay::show(const CellGrid& cells) {
  lastPicture_ = cells;
  if (!outputIsTerminal_ || finished_) return;
  if (TerminalSignals::takeRedrawRequest()) {
    size_ = querySize();
    onTerminal_.reset();
  }
  const CellGrid* previous = onTerminal_ ? &*onTerminal_ : nullptr;
  const std::string frame = renderPicture(previous, cells, useColour_, size_);
  if (frame.empty()) return;
  TerminalSignals::SuspendBlock noSuspendMidFrame;
  if (writeOut(frame))
    onTerminal_ = cells;
  else
    onTerminal_.reset();  // the terminal's state is unknown: draw it whole next time
}

void TerminalDisplay::bell() {
  if (outputIsTerminal_ && !finished_) writeOut("\a");
}

void TerminalDisplay::finish() {
  if (finished_) return;
  restoreTerminal();
  if (!outputIsTerminal_) writeOut(plainTextPicture(lastPicture_));
}

// The modes of the keyboard's terminal, or of the output terminal when input
// comes from elsewhere, so that typing never echoes into the picture.
void TerminalDisplay::takeOverModes() {
  if (isatty(inputFd_) == 1)
    modesFd_ = inputFd_;
  else if (outputIsTerminal_)
    modesFd_ = outputFd_;
  if (modesFd_ < 0 || tcgetattr(modesFd_, &savedModes_) != 0) {
    modesFd_ = -1;
    return;
  }
  const termios runModes = runModesFrom(savedModes_);
  // Applied at once without flushing: keys pressed so far stay queued.
  tcsetattr(modesFd_, TCSANOW, &runModes);
  const std::string restoreBytes = outputIsTerminal_ ? terminalRestoreSequence() : "";
  const std::string startBytes = outputIsTerminal_ ? terminalStartSequence() : "";
  signals_ = std::make_unique<TerminalSignals>(modesFd_, savedModes_, runModes, outputFd_,
                                               restoreBytes, startBytes);
}

void TerminalDisplay::restoreTerminal() {
  finished_ = true;
  signals_.reset();
  if (outputIsTerminal_) writeOut(terminalRestoreSequence());
  if (modesFd_ >= 0) tcsetattr(modesFd_, TCSANOW, &savedModes_);
}

TerminalSize TerminalDisplay::querySize() const {
  winsize window{};
  if (ioctl(outputFd_, TIOCGWINSZ, &window) != 0 || window.ws_row == 0 || window.ws_col == 0)
    return TerminalSize{};
  return TerminalSize{window.ws_row, window.ws_col};
}

// Interrupted writes go on; a terminal that is gone or stalled gets no more bytes
// of this write, and the program goes on without it.
bool TerminalDisplay::writeOut(std::string_view bytes) {
  PipeSignalHold pipeHold;
  int stalledFor = 0;
  while (!bytes.empty()) {
    const ssize_t written = write(outputFd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      stalledFor = 0;
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (stalledFor >= stalledOutputMilliseconds) return false;
      pollfd ready{outputFd_, POLLOUT, 0};
      poll(&ready, 1, pollSliceMilliseconds);
      stalledFor += pollSliceMilliseconds;
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace tintwell
