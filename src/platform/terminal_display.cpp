// SPDX-License-Identifier: MIT
#include "platform/terminal_display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/terminal_signals.h"
#include "platform/unblocked_output.h"

namespace tintwell {
namespace {

// Non-canonical, no echo, one byte at a time; Ctrl+C still signals.
termios runModesFrom(const termios& saved) {
  termios modes = saved;
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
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

bool TerminalDisplay::writeOut(std::string_view bytes) {
  return writeUnblocked(writeFd_, ownOutputFd_ < 0, bytes, outputStalled_);
}

}  // namespace tintwell
