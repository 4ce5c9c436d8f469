#pragma once

#include "core/error_code.h"

namespace tintwell {

// A failure of the run. Raised where it is detected; only the error trap catches it.
// Deliberately not a std::exception, so that no general handler swallows it on the way.
class RunError {
 public:
  explicit RunError(ErrorCode code) : code_(code) {}
  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

[[noreturn]] inline void raiseRunError(ErrorCode code) {
  throw RunError(code);
}

// Thrown by endProgram to unwind to runProgram once the closing screen is done.
struct ProgramEnd {};

// Thrown by the platform when a terminating signal arrives: the run ends at once.
struct ProgramInterrupted {
  int signalNumber;
};

}  // namespace tintwell
