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

std::string Run::stderrText() const {
  std::string text = warnings;
  for (const RunEnding& failure : entryFailures) text += stderrLine(failure);
  return text + stderrLine(ending);
}

}  // namespace tintwell
