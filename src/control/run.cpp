#include "control/run.h"

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/file_system.h"
#include "platform/keyboard.h"
#include "platform/tone_output.h"

namespace tintwell {

Run::Run(Platform& platformIn)
    : platform(platformIn),
      console(platformIn.display),
      pacing(platformIn.clock, platformIn.keyboard, console),
      tones(platformIn.clock, platformIn.toneOutput, console),
      files(platformIn.fileSystem) {}

}  // namespace tintwell
