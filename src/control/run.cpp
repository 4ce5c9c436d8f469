#include "control/run.h"

#include "core/clock.h"
#include "core/display.h"
#include "core/file_system.h"
#include "core/keyboard.h"
#include "core/tone_output.h"

namespace tintwell {

Run::Run(Platform& platformIn)
    : platform(platformIn),
      console(platformIn.display),
      pacing(platformIn.clock, platformIn.keyboard, console),
      tones(platformIn.clock, platformIn.toneOutput, console),
      files(platformIn.fileSystem) {}

}  // namespace tintwell
