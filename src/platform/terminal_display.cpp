// SPDX-License-Identifier: MIT
#include "platform/terminal_display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

#include "platform/terminal_signals.h"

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

TerminalDisplay::TerminalDisplay(int inputFd, ProgramOutput& output, bool placesCursor,
                                 TerminalStrings strings)
    : inputFd_(inputFd),
      output_(output),
      outputIsTerminal_(placesCursor && output.isTerminal()),
      strings_(std::move(strings)) {
  if (outputIsTerminal_) size_ = querySize();
  takeOverModes();
  if (outputIsTerminal_) writeOut(terminalStartSequence(strings_));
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
  shown_ = true;
  if (!outputIsTerminal_ || finished_) return;
  if (TerminalSignals::takeRedrawRequest()) {
    size_ = querySize();
    onTerminal_.reset();
  }
  draw(cells);
}

// The request is taken whatever happens, so a sleep that looks for it is not woken
// by it again.
void TerminalDisplay::redrawIfAsked() {
  if (!TerminalSignals::takeRedrawRequest() || !outputIsTerminal_ || finished_) return;
  size_ = querySize();
  onTerminal_.reset();
  if (shown_) draw(lastPicture_);
}

void TerminalDisplay::draw(const CellGrid& cells) {
  const CellGrid* previous = onTerminal_ ? &*onTerminal_ : nullptr;
  const std::string frame = renderPicture(previous, cells, useColour_, size_, strings_);
  if (frame.empty()) return;
  TerminalSignals::SuspendBlock noSuspendMidFrame;
  if (writeOut(frame).kind == WriteResult::Kind::written)
    onTerminal_ = cells;
  else
    onTerminal_.reset();  // the terminal's state is unknown: draw it whole next time
}

void TerminalDisplay::bell() {
  if (outputIsTerminal_ && !finished_) writeOut("\a");
}

WriteResult TerminalDisplay::finish() {
  if (finished_) return {};
  const WriteResult restored = restoreTerminal();
  if (outputIsTerminal_) return restored;
  return writeOut(plainTextPicture(lastPicture_));
}

// The modes of the keyboard's terminal, or of the output terminal when input
// comes from elsewhere, so that typing never echoes into the picture.
void TerminalDisplay::takeOverModes() {
  if (isatty(inputFd_) == 1)
    modesFd_ = inputFd_;
  else if (outputIsTerminal_)
    modesFd_ = output_.fd();
  if (modesFd_ < 0 || tcgetattr(modesFd_, &savedModes_) != 0) {
    modesFd_ = -1;
    return;
  }
  const termios runModes = runModesFrom(savedModes_);
  // Applied at once without flushing: keys pressed so far stay queued.
  tcsetattr(modesFd_, TCSANOW, &runModes);
  const std::string restoreBytes = outputIsTerminal_ ? terminalRestoreSequence(strings_) : "";
  const std::string startBytes = outputIsTerminal_ ? terminalStartSequence(strings_) : "";
  signals_ = std::make_unique<TerminalSignals>(modesFd_, savedModes_, runModes, output_.handlerFd(),
                                               restoreBytes, startBytes);
}

WriteResult TerminalDisplay::restoreTerminal() {
  finished_ = true;
  signals_.reset();
  WriteResult result;
  if (outputIsTerminal_) result = writeOut(terminalRestoreSequence(strings_));
  if (modesFd_ >= 0) tcsetattr(modesFd_, TCSANOW, &savedModes_);
  return result;
}

TerminalSize TerminalDisplay::querySize() const {
  winsize window{};
  if (ioctl(output_.fd(), TIOCGWINSZ, &window) != 0 || window.ws_row == 0 || window.ws_col == 0)
    return TerminalSize{};
  return TerminalSize{window.ws_row, window.ws_col};
}

WriteResult TerminalDisplay::writeOut(std::string_view bytes) {
  return output_.write(bytes);
}

}  // namespace tintwell
