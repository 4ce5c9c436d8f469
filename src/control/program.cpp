// SPDX-License-Identifier: MIT
#include "control/program.h"

#include <utility>
#include <variant>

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

// The screen for each kind of ending: none after a complete or interrupted run.
struct EndingScreen {
  Run& run;

  void operator()(const RunComplete&) const {}
  void operator()(const RunInterrupted&) const {}
  void operator()(const RunFailed& failed) const {
    showErrorScreen(run.console, failed.code);
    playErrorSweep(run.tones);
    run.pacing.waitSecondsOrKey(3);
  }
  void operator()(const BadColour&) const {
    showColourAlert(run.console, run.tones, run.pacing, run.settings.configurationFile);
  }
  void operator()(const MissingBulletin& missing) const {
    showMissingFileAlert(run.console, run.tones, missing.file, run.settings.configurationFile);
  }
  void operator()(const MissingConfiguration& missing) const {
    // The configuration itself: named, and the advice names it too.
    showMissingFileAlert(run.console, run.tones, missing.file, missing.file);
  }
};

}  // namespace

void finishRun(Run& run, RunEnding ending) {
  std::visit(EndingScreen{run}, ending);
  // A quiet run shows no screen: its closing one, pauses and all, is not played.
  if (!run.settings.quiet) showClosingScreen(run.console, run.pacing, run.colourMode());
  std::optional<FileFailure> closeFailure = run.files.closeAllFiles();
  // A run that would otherwise end well reports a failure to close its files.
  if (closeFailure && std::holds_alternative<RunComplete>(ending))
    ending = RunFailed{.code = closeFailure->code,
                       .note = failureReason(closeFailure->cause, run.settings.configurationFile)};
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
    run.ending = RunInterrupted{interrupt.signalNumber};
  }
  return run.exitStatus();
}

}  // namespace tintwell
