// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "core/error_code.h"

namespace tintwell {

// A failure of the files, raised where it is detected, deep in the file layer; the
// loop over the configuration turns it into the run's ending. Deliberately not a
// std::exception, so that no general handler swallows it on the way. It names the
// file the failing operation was given, as written in the configuration, when
// there is one.
class RunError {
 public:
  explicit RunError(ErrorCode code, std::string_view file = {}) : code_(code), file_(file) {}
  ErrorCode code() const { return code_; }
  const std::string& file() const { return file_; }
  int line() const { return line_; }  // 0: not a line of the configuration

  // Names the file (and line) unless a step further down already did.
  void nameFile(std::string_view file, int line = 0) {
    if (!file_.empty()) return;
    file_ = file;
    line_ = line;
  }

 private:
  ErrorCode code_;
  std::string file_;
  int line_ = 0;
};

[[noreturn]] inline void raiseRunError(ErrorCode code, std::string_view file = {}) {
  throw RunError(code, file);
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

// Thrown by the platform when a terminating signal arrives: the run ends at once.
struct ProgramInterrupted {
  int signalNumber;
};

}  // namespace tintwell
