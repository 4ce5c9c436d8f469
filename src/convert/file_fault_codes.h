// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "core/error_code.h"
#include "core/file_system.h"

namespace tintwell {

// The code of a platform fault, by the operation that met it. The same fault gives
// different codes in different operations: a missing file is "File not found" when
// read but "Too many files" when it cannot be made for writing.
ErrorCode readOpenFailureCode(FileFault fault);
ErrorCode writeOpenFailureCode(FileFault fault);
ErrorCode updateOpenFailureCode(FileFault fault);
// A failed read, write, cut or close.
ErrorCode transferFailureCode(FileFault fault);
// What the code alone would not tell of the fault, shown after the code's meaning;
// empty for most.
std::string_view faultNote(FileFault fault);

}  // namespace tintwell
