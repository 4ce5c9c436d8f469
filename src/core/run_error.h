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
// there is one, and what the code alone would not tell, when there is something.
class RunError {
 public:
  explicit RunError(ErrorCode code, std::string_view file = {}, std::string_view note = {})
      : code_(code), file_(file), note_(note) {}
  ErrorCode code() const { return code_; }
  const std::string& file() const { return file_; }
  const std::string& note() const { return note_; }

 private:
  ErrorCode code_;
  std::string file_;
  std::string note_;
};

[[noreturn]] inline void raiseRunError(ErrorCode code, std::string_view file = {},
                                       std::string_view note = {}) {
  throw RunError(code, file, note);
}

// Thrown by the platform when a terminating signal arrives: the run ends at once.
struct ProgramInterrupted {
  int signalNumber;
};

}  // namespace tintwell
