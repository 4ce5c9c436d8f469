// Placeholder until the module is built.
#include "platform/terminal_display.h"
namespace tintwell {
TerminalDisplay::TerminalDisplay(int inputFd, int outputFd) : inputFd_(inputFd), outputFd_(outputFd) {}
TerminalDisplay::~TerminalDisplay() = default;
void TerminalDisplay::setColourMode(bool) {}
void TerminalDisplay::show(const CellGrid&) {}
void TerminalDisplay::bell() {}
void TerminalDisplay::finish() {}
}
