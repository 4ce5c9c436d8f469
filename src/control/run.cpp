// SPDX-License-Identifier: MIT
#include "control/run.h"

#include <utility>

#include "core/clock.h"
#include "core/display.h"
#include "core/file_system.h"
#include "core/keyboard.h"
#include "core/tone_output.h"

namespace tintwell {

Run::Run(Platform& platformIn, RunSettings settingsIn)
    : platform(platformIn),
      settings(std::move(settingsIn)),
      console(platformIn.display),
      pacing(platformIn.clock, platformIn.keyboard, console),
      tones(platformIn.clock, platformIn.toneOutput, console),
      files(platformIn.fileSystem) {}

int Run::exitStatus() const {
  if (ending.kind != RunEnding::Kind::interrupted && !entryFailures.empty())
    return exitStatusOf(entryFailures.front());
  return exitStatusOf(ending);
}

std::vector<Diagnostic> Run::messages() const {
  std::vector<Diagnostic> told = warnings;
  for (const RunEnding& failure : entryFailures) told.push_back(stderrMessage(failure));
  if (Diagnostic last = stderrMessage(ending); !last.empty()) told.push_back(std::move(last));
  return told;
}

}  // namespace tintwell
