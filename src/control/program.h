// SPDX-License-Identifier: MIT
#pragma once

#include "control/run_ending.h"

namespace tintwell {

class Run;
struct Platform;

// The whole program: the banner, the configuration's entries, the screen for how
// the run ended and the closing screen, in that order. Returns the exit status.
int runProgram(Platform& platform);
// The same on a run made by the caller, who can then look at its console.
int runProgram(Run& run);

// The end of every run: the screen for `ending` (an alert, or the error screen with
// its sweep and wait; nothing after a complete run), the closing screen, then every
// file closed. The ending becomes the run's.
void finishRun(Run& run, RunEnding ending);

}  // namespace tintwell
