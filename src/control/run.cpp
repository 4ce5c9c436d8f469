// SPDX-License-Identifier: MIT
#include "control/run.h"

#include <utility>
#include <variant>

#include "control/write_error.h"
#include "core/clock.h"
#include "core/display.h"
#include "core/file_system.h"
#include "core/keyboard.h"
#include "core/tone_output.h"

namespace tintwell {

// Keeps the state of one run and works out from it both the exit status and the messages. Members
// are built in the order the class declares them, so console exists before pacing and tones are
// given it. settle records what came after the last step, and has to be called before exitStatus
// and messages for them to count it.
Run::Run(Platform& platformIn, RunSettings settingsIn)
    : platform(platformIn),
      settings(std::move(settingsIn)),
      console(platformIn.display),
      pacing(platformIn.clock, platformIn.keyboard, console),
      tones(platformIn.clock, platformIn.toneOutput, console),
      files(platformIn.fileSystem) {}

void Run::settle(int terminatingSignal, int pictureErrorNumber) {
  lateSignal = terminatingSignal;
  pictureError = pictureErrorNumber;
}

int Run::exitStatus() const {
  if (lateSignal != 0) return exitStatusOf(RunInterrupted{lateSignal});
  // An interruption outranks failed entries: after one of them, signal 2 still gives 130.
  if (!std::holds_alternative<RunInterrupted>(ending) && !entryFailures.empty())
    return exitStatusOf(entryFailures.front());
  const int status = exitStatusOf(ending);
  return status == exitComplete && pictureError != 0 ? exitWriteError : status;
}

std::vector<Diagnostic> Run::messages() const {
  std::vector<Diagnostic> told = warnings;
  for (const RunEnding& failure : entryFailures) told.push_back(stderrMessage(failure));
  if (Diagnostic last = stderrMessage(ending); !last.empty()) told.push_back(std::move(last));
  // True once an entry or the ending has a message; a late signal then shows only in the status.
  const bool toldEnding = told.size() > warnings.size();
  if (lateSignal != 0 && !toldEnding)
    told.push_back(stderrMessage(RunInterrupted{lateSignal}));
  else if (lateSignal == 0 && pictureError != 0 && exitStatus() == exitWriteError && !toldEnding)
    told.push_back(writeError(pictureError));
  return told;
}

}  // namespace tintwell
