// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "core/error_code.h"

namespace tintwell {

// A failure of the run. Raised where it is detected; only the error trap catches it.
// Deliberately not a std::exception, so that no general handler swallows it on the way.
// On its way up it learns where it happened: the file the failing operation was
// given (as written in the configuration) and, for the configuration itself, the line.
class RunError {
 public:
  explicit RunError(ErrorCode code) : code_(code) {}
  ErrorCode code() const { return code_; }

  const std::string& file() const { return file_; }
  int line() const { return line_; }  // 0: not a line of the configuration
  std::string_view note() const { return note_; }

  // Names the file (and line) unless a step further down already did.
  void nameFile(std::string_view file, int line = 0) {
    if (!file_.empty()) return;
    file_ = file;
    line_ = line;
  }
  // What the failure means here, beyond its code; a fixed text.
  void explain(std::string_view note) { note_ = note; }

 private:
  ErrorCode code_;
  std::string file_;
  int line_ = 0;
  std::string_view note_;
};

[[noreturn]] inline void raiseRunError(ErrorCode code) {
  throw RunError(code);
}

// Runs `step`; a RunError from it names this file (and line) unless it names one already.
template <class Step>
decltype(auto) onFile(std::string_view file, int line, Step&& step) {
  try {
    return step();
  } catch (RunError& failure) {
    failure.nameFile(file, line);
    throw;
  }
}

template <class Step>
decltype(auto) onFile(std::string_view file, Step&& step) {
  return onFile(file, 0, step);
}

// Thrown by endProgram to unwind to runProgram once the closing screen is done.
struct ProgramEnd {};

// Thrown by the platform when a terminating signal arrives: the run ends at once.
struct ProgramInterrupted {
  int signalNumber;
};

}  // namespace tintwell
