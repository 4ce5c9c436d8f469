// SPDX-License-Identifier: MIT
#pragma once

#include "control/run_ending.h"

namespace tintwell {

class Run;

// Reads the configuration and converts every bulletin it lists, in order, and tells
// how that ended: complete, or at the first entry that could not be converted (an
// alert's ending) or failure of the files (the error with its code and place).
// With --keep-going (and --check, which only checks each entry) a failing entry is
// noted in the run's entryFailures and the next one follows; only a failure of the
// configuration itself then ends it. Shows nothing but the progress line: the
// caller shows the screen for the ending.
[[nodiscard]] RunEnding processConfiguration(Run& run);

}  // namespace tintwell
