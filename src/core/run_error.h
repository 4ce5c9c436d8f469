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

 private:
  ErrorCode code_;
  std::string file_;
};

[[noreturn]] inline void raiseRunError(ErrorCode code, std::string_view file = {}) {
  throw RunError(code, file);
}

// Thrown by the platform when a terminating signal arrives: the run ends at once.
struct ProgramInterrupted {
  int signalNumber;
};

}  // namespace tintwell
