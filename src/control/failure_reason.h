// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "core/file_system.h"
#include "core/run_error.h"

namespace tintwell {

// What the file layer found a failure's cause to be, in the operator's words; empty
// when it found none. `configuration` and `source` are as written, to tell which
// open file an output clashes with.
std::string failureReason(const FailureCause& cause, std::string_view configuration,
                          std::string_view source = {});

// What a configuration line says of the mistake behind its failure: a comment begun
// with "#" (whatever failed), fields split by TABs (when the line split into too few
// fields, or `badColour`, the colour as written, holds a TAB), a name with a space
// (when `badColour` looks like a file name). Empty when the line shows none.
std::string lineMistake(std::string_view line, bool tooFewFields, std::string_view badColour);

// What was found at a bulletin's name that the run took for missing: an empty file,
// or a FIFO, socket or device, which has no size to tell; empty when nothing is there.
std::string missingBulletinReason(FileSystem& files, std::string_view source);

}  // namespace tintwell
