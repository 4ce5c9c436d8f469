// SPDX-License-Identifier: MIT
#pragma once

#include "core/error_code.h"
#include "core/file_system.h"
#include "core/run_error.h"

namespace tintwell {

// The code of a platform fault, by the operation that met it. The same fault gives
// different codes in different operations: a missing file is "File not found" when
// read but "Too many files" when it cannot be made for writing.
ErrorCode readOpenFailureCode(FileFault fault);
ErrorCode writeOpenFailureCode(FileFault fault);
ErrorCode updateOpenFailureCode(FileFault fault);
// A failed read, write, cut or close.
ErrorCode transferFailureCode(FileFault fault);

// The system's error behind a fault, as a failure's cause.
inline FailureCause systemCause(FaultReport fault) {
  return {.systemError = fault.systemError, .fault = fault.fault};
}

// A failed read, write, cut or close, with the system's error behind it.
inline FileFailure transferFailure(FaultReport fault) {
  return {transferFailureCode(fault), systemCause(fault)};
}

}  // namespace tintwell
