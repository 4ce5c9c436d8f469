// SPDX-License-Identifier: MIT
#include "control/program.h"

#include <utility>

#include "control/configuration_loop.h"
#include "control/failure_reason.h"
#include "control/run.h"
#include "core/display.h"
#include "core/run_error.h"
#include "screens/alerts.h"
#include "screens/banner.h"
#include "screens/closing_screen.h"
#include "screens/error_screen.h"

namespace tintwell {
namespace {

void showStart(Run& run) {
  run.displayMode = detectDisplayMode(run.platform.terminalFacts);
  run.platform.display.setColourMode(run.colourMode());
  if (run.colourMode()) run.console.setColour(14, 1);
  showBanner(run.console, run.colourMode());
}

void showEndingScreen(Run& run, const RunEnding& ending) {
  using Kind = RunEnding::Kind;
  switch (ending.kind) {
    case Kind::complete:
    case Kind::interrupted:
      return;
    case Kind::failed:
      showErrorScreen(run.console, ending.code);
      playErrorSweep(run.tones);
      run.pacing.waitSecondsOrKey(3);
      return;
    case Kind::badColour:
      showColourAlert(run.console, run.tones, run.pacing, run.settings.configurationFile);
      return;
    case Kind::missingBulletin:
      showMissingFileAlert(run.console, run.tones, ending.file, run.settings.configurationFile);
      return;
    case Kind::missingConfiguration:
      // The configuration itself: named, and the advice names it too.
      showMissingFileAlert(run.console, run.tones, ending.file, ending.file);
      return;
  }
}

}  // namespace

void finishRun(Run& run, RunEnding ending) {
  showEndingScreen(run, ending);
  showClosingScreen(run.console, run.pacing, run.colourMode());
  std::optional<FileFailure> closeFailure = run.files.closeAllFiles();
  // A run that would otherwise end well reports a failure to close its files.
  if (closeFailure && ending.kind == RunEnding::Kind::complete)
    ending = failedEnding(closeFailure->code, {}, 0,
                          failureReason(closeFailure->cause, run.settings.configurationFile));
  run.ending = std::move(ending);
  run.console.present();
}

int runProgram(Platform& platform) {
  Run run(platform);
  return runProgram(run);
}

// A signal ends the run wherever it arrives, with no screen after it.
int runProgram(Run& run) {
  try {
    showStart(run);
    finishRun(run, processConfiguration(run));
  } catch (const ProgramInterrupted& interrupt) {
    run.files.closeAllFiles();
    run.console.present();
    run.ending = interruptedEnding(interrupt.signalNumber);
  }
  return run.exitStatus();
}

}  // namespace tintwell
