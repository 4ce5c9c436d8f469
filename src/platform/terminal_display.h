// SPDX-License-Identifier: MIT
#pragma once

#include <termios.h>

#include <memory>
#include <optional>
#include <string_view>

#include "core/display.h"
#include "platform/terminal_renderer.h"

namespace tintwell {

class TerminalSignals;

// The console on the real terminal (or, when stdout is no terminal or one that
// cannot place its cursor, the final picture as plain text at the end).
class TerminalDisplay : public Display {
 public:
  // `placesCursor`: whether the output, if a terminal, can move its cursor to a cell.
  TerminalDisplay(int inputFd, int outputFd, bool placesCursor);
  ~TerminalDisplay() override;
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  void setColourMode(bool useColour) override;
  void show(const CellGrid& cells) override;
  void bell() override;
  // Restores the terminal, or writes the final picture as 25 lines of text.
  void finish();

 private:
  void takeOverModes();
  void restoreTerminal();
  TerminalSize querySize() const;
  // False when the bytes could not all be written.
  bool writeOut(std::string_view bytes);

  int inputFd_;
  int outputFd_;
  bool outputIsTerminal_;  // the picture is drawn on it as it changes
  int ownOutputFd_;        // a description of the output that never blocks, or -1
  int writeFd_;            // where the bytes for the output go
  bool outputStalled_ = false;
  int modesFd_ = -1;  // the terminal whose modes the run changed, or -1
  termios savedModes_{};
  std::unique_ptr<TerminalSignals> signals_;
  bool useColour_ = true;
  TerminalSize size_;
  std::optional<CellGrid> onTerminal_;  // what the terminal shows; nothing: unknown
  CellGrid lastPicture_{};
  bool finished_ = false;
};

}  // namespace tintwell
