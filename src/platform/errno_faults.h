// SPDX-License-Identifier: MIT
#pragma once

#include "core/file_system.h"

namespace tintwell {

// The kind of call an errno value came from: the same value can mean different things.
enum class SystemCall { open, create, read, write, close };

// Sorts an errno value into the program's file faults. ENOENT is a missing file here;
// the caller tells a missing directory part apart.
FileFault faultFromErrno(int error, SystemCall call);

}  // namespace tintwell
