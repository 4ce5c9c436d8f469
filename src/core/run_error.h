// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/error_code.h"
#include "core/file_system.h"

namespace tintwell {

// The rule of file names a name breaks.
enum class NameRule {
  none,
  forbiddenByte,  // a reserved byte, a wildcard or a control byte
  leadingDot,
  secondDot,
  aboveRoot,  // a ".." that would climb above the root
  tooLong,
  drive,  // a drive letter, which this system has not
};

// Why a file failed, as far as the file layer found it: the name rule a name
// breaks, the open file it would clash with, or the system's own error number.
// Empty where the cause is not known.
struct FailureCause {
  NameRule nameRule = NameRule::none;
  char byte = 0;                  // the refused byte of NameRule::forbiddenByte
  std::string clashesWith;        // the open file, as written, of a file already open
  bool currentDirectory = false;  // the current directory could not be learnt
  int systemError = 0;            // the system's error number; 0 when it gave none
  // The fault the platform's answer was sorted into, where it tells more than the
  // code: a refusal of the program's own, as of a link planted in a shared folder.
  FileFault fault = FileFault::none;
};

// A failure of the files, or a line beyond the text limit, raised where it is
// detected, deep in the file layer; the loop over the configuration turns it into
// the run's ending. Nothing else raises it: the program's own faults are
// InvariantBroken. Deliberately not a
// std::exception, so that no general handler swallows it on the way. It names the
// file the failing operation was given, as written in the configuration, when
// there is one.
class RunError {
 public:
  explicit RunError(ErrorCode code, std::string_view file = {}, FailureCause cause = {})
      : code_(code), file_(file), cause_(std::move(cause)) {}
  ErrorCode code() const { return code_; }
  const std::string& file() const { return file_; }
  const FailureCause& cause() const { return cause_; }

 private:
  ErrorCode code_;
  std::string file_;
  FailureCause cause_;
};

[[noreturn]] inline void raiseRunError(ErrorCode code, std::string_view file = {},
                                       FailureCause cause = {}) {
  throw RunError(code, file, std::move(cause));
}

// A failure of the files met but not raised yet: its code and its cause.
struct FileFailure {
  ErrorCode code;
  FailureCause cause = {};

  // Where only the code matters.
  friend bool operator==(const FileFailure& failure, ErrorCode other) {
    return failure.code == other;
  }
};

[[noreturn]] inline void raiseRunError(const FileFailure& failure, std::string_view file) {
  throw RunError(failure.code, file, failure.cause);
}

// Thrown by the platform when a terminating signal arrives: the run ends at once.
struct ProgramInterrupted {
  int signalNumber;
};

}  // namespace tintwell
