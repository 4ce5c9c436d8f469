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

}  // namespace tintwell
