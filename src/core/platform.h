// SPDX-License-Identifier: MIT
#pragma once

#include "core/terminal_facts.h"

namespace tintwell {

class Display;
class Keyboard;
class Clock;
class ToneOutput;
class FileSystem;

// The devices a run works with, handed in by main (or by a test): one of each seam.
struct Platform {
  Display& display;
  Keyboard& keyboard;
  Clock& clock;
  ToneOutput& toneOutput;
  FileSystem& fileSystem;
  TerminalFacts terminalFacts;
};

}  // namespace tintwell
