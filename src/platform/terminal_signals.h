// SPDX-License-Identifier: MIT
#pragma once

#include <termios.h>

#include <array>
#include <csignal>
#include <string>

namespace tintwell {

// While alive: Ctrl+Z (SIGTSTP) restores the terminal before the process stops and
// sets the run's modes again when it goes on; a resume (SIGCONT) or a resize
// (SIGWINCH) asks for the whole picture to be drawn again; a crash gives the
// terminal back before the process dies of it. Only one may live at a time: a
// second one throws std::logic_error.
class TerminalSignals {
 public:
  static constexpr std::array<int, 3> handledSignals = {SIGTSTP, SIGCONT, SIGWINCH};
  static constexpr std::array<int, 7> crashSignals = {SIGSEGV, SIGBUS,  SIGFPE, SIGILL,
                                                      SIGABRT, SIGTRAP, SIGSYS};

  // `modesFd` is the terminal whose modes the run changed (-1: none); the byte
  // strings go to `outputFd` on suspending and on going on.
  TerminalSignals(int modesFd, const termios& savedModes, const termios& runModes, int outputFd,
                  const std::string& restoreBytes, const std::string& startBytes);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // True once after a resume or a resize since the last call.
  static bool takeRedrawRequest();
  // Whether one is waiting, without taking it.
  static bool redrawPending();

  // Holds a suspension back while it lives, so that a frame is never cut in the
  // middle of an escape sequence by the restore bytes.
  class SuspendBlock {
   public:
    SuspendBlock();
    ~SuspendBlock();
    SuspendBlock(const SuspendBlock&) = delete;
    SuspendBlock& operator=(const SuspendBlock&) = delete;

   private:
    bool blocked_;
  };
};

}  // namespace tintwell
