// SPDX-License-Identifier: MIT
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "virtual_screen.h"

namespace tintwell::e2e {

constexpr int terminalRows = 30;
constexpr int terminalColumns = 80;

struct SessionOptions {
  std::string term = "xterm-256color";
  // Further variables for the program's environment, such as NO_COLOR.
  std::vector<std::pair<std::string, std::string>> environment;
  std::chrono::seconds timeout{20};
  // Signals the program starts with ignored, as under nohup.
  std::vector<int> ignoredSignals;
  // The program runs as the terminal's foreground job under a parent that stands
  // in for an interactive shell, so that Ctrl+Z stops it as it would there.
  bool asForegroundJob = false;
  // The program's arguments after its name.
  std::vector<std::string> arguments;
  // Where the program's stderr goes instead of the terminal; empty: the terminal.
  std::filesystem::path stderrFile;
  // Resource limits the program starts with (RLIMIT_FSIZE and the like, in the
  // units of setrlimit). It never dumps core.
  std::vector<std::pair<int, rlim_t>> limits;
  // /proc is hidden from the program, as in a minimal container (see canHideProc).
  bool withoutProc = false;
  // Runs this bash command instead of the program, with $TINTWELL naming it.
  std::string shellCommand;
};

// Gives the calling process a mount namespace of its own in which an empty file
// system covers /proc, as in a minimal container; false when it may not.
bool hideProc();
// Whether this process may do that for a child.
bool canHideProc();

// The program run in a pseudo-terminal of its own, its output read back through
// a terminal emulator. The test keeps its own descriptor of the terminal's slave
// side, so it can read what is left in the terminal's input queue after the run
// and compare the terminal's modes before and after it.
class TerminalSession {
 public:
  using Tick = std::function<void(TerminalSession&)>;

  TerminalSession(const std::filesystem::path& workFolder, SessionOptions options = {});
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Feeds the screen until the program ends (or the timeout kills it). `onTick`
  // runs after every read and at least every 20 ms, to press keys on cue.
  void runToEnd(const Tick& onTick = {});
  // Types bytes on the terminal's keyboard.
  void press(std::string_view keys);
  // Writes bytes as the next program on the terminal (the shell) would.
  void writeAfterRun(std::string_view bytes);
  // Takes what is still waiting in the terminal's input queue.
  std::string takePendingInput();
  // Sends a signal to the program (not to its stand-in shell).
  void signal(int signalNumber);
  // Gives the terminal another size, as a window does: the program is sent SIGWINCH.
  void resize(int rows, int columns);
  // The program is stopped, as by Ctrl+Z.
  bool programStopped() const;

  const VirtualScreen& screen() const { return screen_; }
  // Every byte the program wrote to the terminal, as it came.
  const std::string& output() const { return output_; }
  double secondsSinceStart() const;
  double runSeconds() const { return runSeconds_; }
  bool timedOut() const { return timedOut_; }
  bool exitedNormally() const;
  int exitStatus() const;  // the status, or -1 when the program did not exit by itself
  int terminatingSignal() const;
  // The status as a shell shows it in $?: the exit status, or 128 + the signal.
  int shellStatus() const;
  const termios& modesBefore() const { return modesBefore_; }
  termios modesNow() const;

 private:
  void start(const std::filesystem::path& workFolder, const SessionOptions& options);
  bool readOnce(int timeoutMilliseconds);
  void drain();
  pid_t programPid() const;
  void killAll();

  VirtualScreen screen_{terminalRows, terminalColumns};
  std::string output_;
  int master_ = -1;
  int slave_ = -1;
  pid_t child_ = -1;
  bool asForegroundJob_ = false;
  bool running_ = false;
  int waitStatus_ = 0;
  bool timedOut_ = false;
  std::chrono::seconds timeout_;
  std::chrono::steady_clock::time_point started_;
  double runSeconds_ = 0;
  termios modesBefore_{};
};

}  // namespace tintwell::e2e
