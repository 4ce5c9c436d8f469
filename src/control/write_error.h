// SPDX-License-Identifier: MIT
#pragma once

#include "core/diagnostic.h"

namespace tintwell {

// What a program whose standard output could not be written tells:
// "write error: No space left on device".
Diagnostic writeError(int error);

}  // namespace tintwell
