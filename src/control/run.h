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
#include "core/diagnostic.h"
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
  // Warnings about converted bulletins, told before the ending.
  std::vector<Diagnostic> warnings;
  int lateSignal = 0;    // see settle
  int pictureError = 0;  // see settle

  // What came after the run's last step: the terminating signal that arrived (0:
  // none), and the system's error of a picture that could not be written (0: it
  // was). A signal ends the process by it; a picture lost fails a run that
  // otherwise ended well.
  void settle(int terminatingSignal, int pictureError);

  // The one place the exit status is decided: a signal's (128 + its number);
  // otherwise that of the first failure, an entry's or the end's; 1 for a run that
  // ended well but whose picture could not be written.
  int exitStatus() const;
  // The warnings, one message for each entry failure, then the one for how the run
  // ended (none for a run that ended well).
  std::vector<Diagnostic> messages() const;
  // Their lines, as stderr gets them.
  std::string stderrText() const { return linesOf(messages()); }

  bool colourMode() const { return displayMode == DisplayMode::colour; }
};

}  // namespace tintwell
