#pragma once

#include "platform/display.h"

namespace tintwell {

// The console on the real terminal (or, when stdout is no terminal, the final
// picture as plain text at the end).
class TerminalDisplay : public Display {
 public:
  TerminalDisplay(int inputFd, int outputFd);
  ~TerminalDisplay() override;
  void setColourMode(bool useColour) override;
  void show(const CellGrid& cells) override;
  void bell() override;
  // Restores the terminal, or writes the final picture as 25 lines of text.
  void finish();

 private:
  int inputFd_;
  int outputFd_;
};

}  // namespace tintwell
