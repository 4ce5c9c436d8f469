// SPDX-License-Identifier: MIT
#pragma once

#include "config/configuration.h"
#include "console/display_mode.h"
#include "console/pacing.h"
#include "console/text_console.h"
#include "console/tone_player.h"
#include "control/run_ending.h"
#include "convert/open_file_table.h"
#include "core/run_settings.h"
#include "core/terminal_facts.h"

namespace tintwell {

class Display;
class Keyboard;
class Clock;
class ToneOutput;
class FileSystem;

// The devices a run works with, handed in by main (or by a test).
struct Platform {
  Display& display;
  Keyboard& keyboard;
  Clock& clock;
  ToneOutput& toneOutput;
  FileSystem& fileSystem;
  TerminalFacts terminalFacts;
};

// The driver's own state for one run: the devices, what is drawn on them, the open
// files, the entry being processed and how the run ended.
class Run {
 public:
  explicit Run(Platform& platform, RunSettings settings = {});
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Platform& platform;
  const RunSettings settings;
  DisplayMode displayMode = DisplayMode::colour;
  BulletinEntry entry;  // of the configuration line being processed
  TextConsole console;
  Pacing pacing;
  TonePlayer tones;
  OpenFileTable files;
  RunEnding ending;  // what the exit status and the stderr line tell
  // Lines for stderr about converted bulletins, written before the ending's line.
  std::string warnings;

  int exitStatus() const { return exitStatusOf(ending); }

  bool colourMode() const { return displayMode == DisplayMode::colour; }
};

}  // namespace tintwell
