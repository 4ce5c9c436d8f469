// SPDX-License-Identifier: MIT
#pragma once

#include "console/display_mode.h"
#include "console/pacing.h"
#include "console/text_console.h"
#include "console/tone_player.h"
#include "control/run_ending.h"
#include "convert/open_file_table.h"
#include "core/platform.h"
#include "core/run_settings.h"

namespace tintwell {

// The driver's own state for one run: the devices, what is drawn on them, the open
// files and how the run ended.
class Run {
 public:
  explicit Run(Platform& platform, RunSettings settings = {});
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Platform& platform;
  const RunSettings settings;
  DisplayMode displayMode = DisplayMode::colour;
  TextConsole console;
  Pacing pacing;
  TonePlayer tones;
  OpenFileTable files;
  RunEnding ending;  // set once, at the end: what the exit status and the stderr line tell
  // Lines for stderr about converted bulletins, written before the ending's line.
  std::string warnings;

  int exitStatus() const { return exitStatusOf(ending); }

  bool colourMode() const { return displayMode == DisplayMode::colour; }
};

}  // namespace tintwell
