#pragma once

#include <string>

#include "console/display_mode.h"
#include "console/pacing.h"
#include "console/text_console.h"
#include "console/tone_player.h"
#include "convert/open_file_table.h"

namespace tintwell {

class Display;
class Keyboard;
class Clock;
class ToneOutput;
class FileSystem;

// The entry of the configuration line being processed.
struct BulletinEntry {
  std::string sourcePath;
  std::string outputPath;
  std::string foreground;
  std::string background;
};

// The devices a run works with, handed in by main (or by a test).
struct Platform {
  Display& display;
  Keyboard& keyboard;
  Clock& clock;
  ToneOutput& toneOutput;
  FileSystem& fileSystem;
  TerminalFacts terminalFacts;
};

// Exit statuses beside the error codes (which are their own status after the trap).
inline constexpr int exitComplete = 0;
inline constexpr int exitAlert = 1;

// The program-wide values of one run, shared by every procedure.
class Run {
 public:
  explicit Run(Platform& platform);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Platform& platform;
  DisplayMode displayMode = DisplayMode::colour;
  BulletinEntry entry;
  std::string combinedSequence;
  TextConsole console;
  Pacing pacing;
  TonePlayer tones;
  OpenFileTable files;
  int exitStatus = exitComplete;

  bool colourMode() const { return displayMode == DisplayMode::colour; }
};

}  // namespace tintwell
