// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "core/diagnostic.h"
#include "platform/program_output.h"

namespace tintwell {

// The one way a message reaches the user: its line on the program's own stderr,
// which waits as long as stderr needs and drops nothing (only a terminating signal
// cuts the wait short).
WriteResult tell(ProgramOutput& errors, const Diagnostic& message);
WriteResult tell(ProgramOutput& errors, const std::vector<Diagnostic>& messages);

}  // namespace tintwell
