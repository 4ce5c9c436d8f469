// SPDX-License-Identifier: MIT
#pragma once

#include "core/file_system.h"

namespace tintwell {

// The kind of call an errno value came from: the same value can mean different things.
enum class SystemCall { open, create, read, write, close };

// Sorts an errno value into the program's file faults. ENOENT is a missing file here;
// the caller tells a missing directory part apart.
FileFault faultFromErrno(int error, SystemCall call);

// The fault with the errno value behind it, for the message that tells it.
inline FaultReport reportOf(int error, SystemCall call) {
  return {faultFromErrno(error, call), error};
}

}  // namespace tintwell
