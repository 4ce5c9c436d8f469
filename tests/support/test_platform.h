// SPDX-License-Identifier: MIT
#pragma once

#include "control/run.h"
#include "support/fake_platform.h"

namespace tintwell::testing {

// Every device of a run, in memory: a whole run takes milliseconds.
class TestPlatform {
 public:
  explicit TestPlatform(FileSystem& files, TerminalFacts facts = {});

  FakeDisplay display;
  VirtualClock clock;
  ScriptedKeyboard keyboard{clock};
  RecordingToneOutput toneOutput{clock};
  Platform platform;
};

// A monochrome terminal, as NO_COLOR asks for.
TerminalFacts monochromeFacts();

}  // namespace tintwell::testing
