// SPDX-License-Identifier: MIT
#pragma once

#include "control/run_ending.h"

namespace tintwell {

class Run;
struct Platform;

// The whole program: the start sequence inside the one error trap. Returns the
// exit status once the closing screen has ended the run.
int runProgram(Platform& platform);
// The same on a run made by the caller, who can then look at its console.
int runProgram(Run& run);

// Records the failure as the run's ending, then shows the error screen for its
// code, plays the sweep, waits, closing screen.
[[noreturn]] void runErrorTrap(Run& run, RunEnding failure);

// Shows the closing screen, then ends the run through endProgram.
[[noreturn]] void finishRun(Run& run);

// Closes every file and ends the run by unwinding to runProgram.
[[noreturn]] void endProgram(Run& run);

}  // namespace tintwell
