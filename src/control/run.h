// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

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
  // The entries a run went past after they failed (--keep-going, --check), in order.
  std::vector<RunEnding> entryFailures;
  // Lines for stderr about converted bulletins, written before the ending's line.
  std::string warnings;

  // A signal's status; otherwise that of the first failure, an entry's or the end's.
  int exitStatus() const;
  // The warnings, one line for each entry failure, then the line for how the run
  // ended.
  std::string stderrText() const;

  bool colourMode() const { return displayMode == DisplayMode::colour; }
};

}  // namespace tintwell
