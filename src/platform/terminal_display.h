// SPDX-License-Identifier: MIT
#pragma once

#include <termios.h>

#include <memory>
#include <optional>
#include <string_view>

#include "core/display.h"
#include "platform/program_output.h"
#include "platform/terminal_renderer.h"

namespace tintwell {

class TerminalSignals;

// The console on the real terminal (or, when stdout is no terminal or one that
// cannot place its cursor, the final picture as plain text at the end).
class TerminalDisplay : public Display {
 public:
  // `placesCursor`: whether the output, if a terminal, can move its cursor to a cell.
  // `strings`: the terminal's own for the cursor, autowrap and attributes.
  TerminalDisplay(int inputFd, ProgramOutput& output, bool placesCursor,
                  TerminalStrings strings = {});
  ~TerminalDisplay() override;
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  void setColourMode(bool useColour) override;
  void show(const CellGrid& cells) override;
  void bell() override;
  // Draws the whole picture again at once when a resume or a resize asked for it.
  void redrawIfAsked();
  // Restores the terminal, or writes the final picture as 25 lines of text; how
  // that write went.
  WriteResult finish();

 private:
  void takeOverModes();
  WriteResult restoreTerminal();
  TerminalSize querySize() const;
  WriteResult writeOut(std::string_view bytes);
  void draw(const CellGrid& cells);

  int inputFd_;
  ProgramOutput& output_;
  bool outputIsTerminal_;  // the picture is drawn on it as it changes
  TerminalStrings strings_;
  int modesFd_ = -1;  // the terminal whose modes the run changed, or -1
  termios savedModes_{};
  std::unique_ptr<TerminalSignals> signals_;
  bool useColour_ = true;
  TerminalSize size_;
  std::optional<CellGrid> onTerminal_;  // what the terminal shows; nothing: unknown
  CellGrid lastPicture_{};
  bool shown_ = false;  // lastPicture_ holds a picture
  bool finished_ = false;
};

}  // namespace tintwell
