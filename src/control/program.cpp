// SPDX-License-Identifier: MIT
#include "control/program.h"

#include <new>
#include <utility>

#include "control/configuration_loop.h"
#include "control/run.h"
#include "core/display.h"
#include "core/run_error.h"
#include "screens/banner.h"
#include "screens/closing_screen.h"
#include "screens/error_screen.h"

namespace tintwell {
namespace {

// The start sequence, inside the trap.
void runSteps(Run& run) {
  run.displayMode = detectDisplayMode(run.platform.terminalFacts);
  run.platform.display.setColourMode(run.colourMode());
  if (run.colourMode()) run.console.setColour(14, 1);
  showBanner(run.console, run.colourMode());
  processConfiguration(run);
  finishRun(run);
}

}  // namespace

void runErrorTrap(Run& run, RunEnding failure) {
  run.ending = std::move(failure);
  showErrorScreen(run.console, run.ending.code);
  playErrorSweep(run.tones);
  run.pacing.waitSecondsOrKey(3);
  finishRun(run);
}

void finishRun(Run& run) {
  showClosingScreen(run.console, run.pacing, run.colourMode());
  endProgram(run);
}

void endProgram(Run& run) {
  std::optional<ErrorCode> closeFailure = run.files.closeAllFiles();
  // A run that would otherwise end well reports a failure to close its files.
  if (closeFailure && run.ending.kind == RunEnding::Kind::complete)
    run.ending = failedEnding(*closeFailure);
  run.console.present();
  throw ProgramEnd{};
}

int runProgram(Platform& platform) {
  Run run(platform);
  return runProgram(run);
}

int runProgram(Run& run) {
  try {
    try {
      runSteps(run);
    } catch (const RunError& failure) {
      runErrorTrap(run,
                   failedEnding(failure.code(), failure.file(), failure.line(), failure.note()));
    } catch (const std::bad_alloc&) {
      runErrorTrap(run, failedEnding(ErrorCode::outOfMemory));
    }
  } catch (const ProgramEnd&) {
  } catch (const ProgramInterrupted& interrupt) {
    run.files.closeAllFiles();
    run.console.present();
    run.ending = interruptedEnding(interrupt.signalNumber);
  }
  return run.exitStatus();
}

}  // namespace tintwell
