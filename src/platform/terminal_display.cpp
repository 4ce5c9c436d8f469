#include "platform/terminal_display.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/signals.h"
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

// A description of the output of the program's own that does not block, so that a
// terminal whose output is stopped (XOFF) or a pipe that is not read never holds the
// program in a write; the description shared with the shell keeps its flags. Any
// other output (a file), or one that cannot be opened again, gets none: -1.
int ownOutputDescription(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0 || !(isatty(fd) == 1 || S_ISFIFO(status.st_mode))) return -1;
  char name[32];
  std::snprintf(name, sizeof name, "/proc/self/fd/%d", fd);
  return open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

}  // namespace

TerminalDisplay::TerminalDisplay(int inputFd, int outputFd, bool placesCursor)
    : inputFd_(inputFd),
      outputFd_(outputFd),
      outputIsTerminal_(placesCursor && isatty(outputFd) == 1),
      ownOutputFd_(ownOutputDescription(outputFd)),
      writeFd_(ownOutputFd_ >= 0 ? ownOutputFd_ : outputFd) {
  if (outputIsTerminal_) size_ = querySize();
  takeOverModes();
  if (outputIsTerminal_) writeOut(terminalStartSequence());
}

TerminalDisplay::~TerminalDisplay() {
  if (!finished_) restoreTerminal();
  if (ownOutputFd_ >= 0) close(ownOutputFd_);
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
  signals_ = std::make_unique<TerminalSignals>(modesFd_, savedModes_, runModes, writeFd_,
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

// Interrupted writes go on. An output that is gone gets no more bytes of this
// write, nor does one that stalls: one that took nothing for a while is given no
// more time until it takes bytes again, and once a terminating signal has arrived
// only what it takes at once is written (an output that may block gets one write).
// The program goes on without it.
bool TerminalDisplay::writeOut(std::string_view bytes) {
  int stalledFor = 0;
  for (bool first = true; !bytes.empty(); first = false) {
    if (!first && ownOutputFd_ < 0 && SignalWatch::pendingTermination() != 0) return false;
    const ssize_t written = write(writeFd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      stalledFor = 0;
      outputStalled_ = false;
      continue;
    }
    if (written < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    if (SignalWatch::pendingTermination() != 0) return false;
    if (written < 0 && errno == EINTR) continue;
    if (outputStalled_ || stalledFor >= stalledOutputMilliseconds) {
      outputStalled_ = true;
      return false;
    }
    pollfd ready{writeFd_, POLLOUT, 0};
    poll(&ready, 1, pollSliceMilliseconds);
    stalledFor += pollSliceMilliseconds;
  }
  return true;
}

}  // namespace tintwell
