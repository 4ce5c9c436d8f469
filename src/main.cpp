// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "console/board_terminal.h"
#include "console/display_mode.h"
#include "control/program.h"
#include "control/run.h"
#include "control/run_ending.h"
#include "platform/board_view.h"
#include "platform/command_line.h"
#include "platform/posix_file_system.h"
#include "platform/quiet_devices.h"
#include "platform/record_date.h"
#include "platform/sdl_tone_output.h"
#include "platform/signals.h"
#include "platform/system_clock.h"
#include "platform/terminal_display.h"
#include "platform/terminal_facts.h"
#include "platform/tty_keyboard.h"
#include "platform/unblocked_output.h"
#include "platform/write_error.h"

namespace {

using namespace tintwell;

// The devices the settings ask for: a quiet run has no screen and no sound, a run
// without waits jumps over them, a mute one only keeps its tones to itself.
struct Devices {
  Devices(const RunSettings& settings, const TerminalFacts& facts) {
    if (!settings.quiet)
      terminal = std::make_unique<TerminalDisplay>(STDIN_FILENO, STDOUT_FILENO, facts.placesCursor);
    if (!settings.quiet && !settings.mute) sound = std::make_unique<SdlToneOutput>();
  }
  Display& display() { return terminal ? static_cast<Display&>(*terminal) : noDisplay; }
  ToneOutput& toneOutput() { return sound ? static_cast<ToneOutput&>(*sound) : noTones; }

  std::unique_ptr<TerminalDisplay> terminal;
  std::unique_ptr<SdlToneOutput> sound;
  NoDisplay noDisplay;
  NoToneOutput noTones;
};

// The run's exit status and the line that tells how it ended.
struct Outcome {
  int status;
  std::string stderrLine;
  std::string warnings;  // written before it
};

Outcome runOnThisMachine(const RunSettings& settings) {
  SignalWatch signals;
  const TerminalFacts facts = readTerminalFacts();
  Devices devices(settings, facts);
  TtyKeyboard keyboard(STDIN_FILENO);
  SystemClock systemClock;
  SkippingClock skippingClock(systemClock);
  Clock& clock = settings.noWait ? static_cast<Clock&>(skippingClock) : systemClock;
  PosixFileSystem fileSystem;
  Platform platform{devices.display(), keyboard, clock, devices.toneOutput(), fileSystem, facts};
  Run run(platform, settings);
  const int status = runProgram(run);
  if (devices.terminal) devices.terminal->finish();
  return {status, stderrLine(run.ending), run.warnings};
}

// Written once the run's devices are gone: the terminal is restored, and the sound
// system, which keeps stderr quiet while it starts, has shut down. A stopped
// terminal does not hold the end of the run back.
int tellEnding(const Outcome& outcome) {
  writeToStderr(outcome.warnings + outcome.stderrLine);
  return outcome.status;
}

// Makes the directory the current one. Empty when that worked, else what went wrong.
std::string enterDirectory(const std::string& directory) {
  if (::chdir(directory.c_str()) == 0) return {};
  return "cannot change to directory '" + directory + "': " + std::strerror(errno);
}

int usageError(const UsageError& error) {
  std::fprintf(stderr, "tintwell: %s\nTry 'tintwell --help'.\n", error.message.c_str());
  return exitUsage;
}

// The text on stdout; a write that fails is told on stderr, as a tool in a
// pipeline must, instead of being lost with a status of 0.
int print(const std::string& text) {
  const int error = writeAll(STDOUT_FILENO, text);
  if (error == 0) return 0;
  writeToStderr(writeErrorLine(error));
  return exitWriteError;
}

// --view: each file as a board terminal shows it, in colour on a terminal that has
// them. Exit status 1 when a file could not be read or stdout could not be written.
int viewFiles(const ViewFiles& view) {
  const TerminalFacts facts = readTerminalFacts();
  const bool useColour = isatty(STDOUT_FILENO) && facts.placesCursor &&
                         detectDisplayMode(facts) == DisplayMode::colour;
  int status = 0;
  std::vector<Cell> rows;
  for (const std::string& path : view.files) {
    BoardTerminal terminal;
    FileBlocks blocks(path);
    int writeError = 0;
    while (const auto block = blocks.next()) {
      const bool more = terminal.feed(*block);
      rows.clear();
      terminal.takeFinishedRows(rows);
      writeError = writeAll(STDOUT_FILENO, boardRowsText(rows, useColour));
      if (!more || writeError != 0) break;
    }
    if (!blocks.failure().empty()) {
      std::fprintf(stderr, "tintwell: cannot read '%s': %s\n", path.c_str(),
                   blocks.failure().c_str());
      status = 1;
    }
    rows.clear();
    terminal.finish(rows);
    if (writeError == 0) writeError = writeAll(STDOUT_FILENO, boardRowsText(rows, useColour));
    if (writeError != 0) {
      writeToStderr(writeErrorLine(writeError));
      return exitWriteError;
    }
  }
  return status;
}

int follow(const CommandLine& commandLine) {
  if (std::holds_alternative<ShowHelp>(commandLine)) return print(helpText());
  if (std::holds_alternative<ShowVersion>(commandLine))
    return print(versionText(TINTWELL_VERSION, TINTWELL_COPYRIGHT));
  if (const auto* error = std::get_if<UsageError>(&commandLine)) return usageError(*error);
  const auto* view = std::get_if<ViewFiles>(&commandLine);
  RunSettings settings = view ? RunSettings{} : std::get<RunSettings>(commandLine);
  const std::string& directory = view ? view->directory : settings.directory;
  if (!directory.empty()) {
    const std::string refusal = enterDirectory(directory);
    if (!refusal.empty()) {
      std::fprintf(stderr, "tintwell: %s\n", refusal.c_str());
      return exitUsage;
    }
  }
  if (view) return viewFiles(*view);
  if (settings.sauce) {
    const RecordDate date = recordDate(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr));
    if (!date.problem.empty()) {
      std::fprintf(stderr, "tintwell: %s\n", date.problem.c_str());
      return exitUsage;
    }
    settings.sauceDate = date.date;
  }
  return tellEnding(runOnThisMachine(settings));
}

}  // namespace

int main(int argc, char* argv[]) {
  try {
    return follow(parseCommandLine(argc, argv));
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "tintwell: internal fault: %s\n", fault.what());
  } catch (...) {
    std::fprintf(stderr, "tintwell: internal fault\n");
  }
  return tintwell::exitInternalFault;
}
