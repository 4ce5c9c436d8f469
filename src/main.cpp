// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <variant>

#include "control/program.h"
#include "control/run.h"
#include "control/run_ending.h"
#include "platform/command_line.h"
#include "platform/posix_file_system.h"
#include "platform/process_setup.h"
#include "platform/program_output.h"
#include "platform/quiet_devices.h"
#include "platform/sdl_tone_output.h"
#include "platform/signals.h"
#include "platform/system_clock.h"
#include "platform/terminal_display.h"
#include "platform/terminal_facts.h"
#include "platform/tty_keyboard.h"

namespace {

using namespace tintwell;

// Exit status for a command line the program cannot follow.
constexpr int exitUsage = 2;
// Exit status for a run that ended well but whose picture could not be written.
constexpr int exitWriteError = 1;

// The devices the settings ask for: a quiet run has no screen and no sound, a run
// without waits jumps over them (and sounds nothing: its tones could not finish), a
// mute one only keeps its tones to itself.
struct Devices {
  Devices(const RunSettings& settings, const TerminalEntry& entry, ProgramOutput& picture) {
    if (!settings.quiet)
      terminal = std::make_unique<TerminalDisplay>(STDIN_FILENO, picture, entry.facts.placesCursor,
                                                   entry.strings);
    if (!settings.quiet && !settings.mute && !settings.noWait)
      sound = std::make_unique<SdlToneOutput>();
  }
  Display& display() { return terminal ? static_cast<Display&>(*terminal) : noDisplay; }
  ToneOutput& toneOutput() { return sound ? static_cast<ToneOutput&>(*sound) : noTones; }
  void redrawIfAsked() {
    if (terminal) terminal->redrawIfAsked();
  }

  std::unique_ptr<TerminalDisplay> terminal;
  std::unique_ptr<SdlToneOutput> sound;
  NoDisplay noDisplay;
  NoToneOutput noTones;
};

// The run's exit status and the line that tells how it ended.
struct Outcome {
  int status;
  std::string stderrLine;
  bool soundLeftBehind = false;
};

// The line for an output that could not be written, with the error's own text.
std::string writeErrorLine(int error) {
  return std::string("tintwell: write error: ") + std::strerror(error) + "\n";
}

// What the end of the run's output changes in how it ended: a terminating signal
// that cut it (or came after the run's last step) ends the process by that signal;
// a picture that could not be written fails a run that otherwise ended well.
Outcome settle(Outcome outcome, const WriteResult& picture) {
  if (const int signalNumber = SignalWatch::pendingTermination()) {
    if (outcome.stderrLine.empty())
      outcome.stderrLine = stderrLine(interruptedEnding(signalNumber));
    outcome.status = 128 + signalNumber;
  } else if (picture.kind == WriteResult::Kind::failed && outcome.status == exitComplete) {
    outcome.stderrLine = writeErrorLine(picture.error);
    outcome.status = exitWriteError;
  }
  return outcome;
}

Outcome runOnThisMachine(const RunSettings& settings) {
  const TerminalEntry entry = readTerminalEntry();
  const TerminalFacts& facts = entry.facts;
  ProgramOutput picture(duplicateDescriptor(STDOUT_FILENO));
  Devices devices(settings, entry, picture);
  TtyKeyboard keyboard(STDIN_FILENO);
  SystemClock systemClock([&devices] { devices.redrawIfAsked(); });
  SkippingClock skippingClock(systemClock);
  Clock& clock = settings.noWait ? static_cast<Clock&>(skippingClock) : systemClock;
  PosixFileSystem fileSystem;
  Platform platform{devices.display(), keyboard, clock, devices.toneOutput(), fileSystem, facts};
  Run run(platform, settings);
  Outcome outcome{runProgram(run), stderrLine(run.ending)};
  if (devices.sound) outcome.soundLeftBehind = !devices.sound->close();
  const WriteResult shown = devices.terminal ? devices.terminal->finish() : WriteResult{};
  return settle(outcome, shown);
}

// Written once the terminal is restored and the sound has stopped, through the
// program's own duplicate of stderr; then the process ends, by the signal that
// ended the run if one did.
[[noreturn]] void tellEnding(const Outcome& outcome, ProgramOutput& errors) {
  errors.write(outcome.stderrLine);
  if (const int signalNumber = SignalWatch::pendingTermination()) dieBySignal(signalNumber);
  endProcess(outcome.status, outcome.soundLeftBehind);
}

int usageError(const UsageError& error) {
  std::fprintf(stderr, "tintwell: %s\nTry 'tintwell --help'.\n", error.message.c_str());
  return exitUsage;
}

int follow(const CommandLine& commandLine, ProgramOutput& errors) {
  if (std::holds_alternative<ShowHelp>(commandLine)) {
    std::fwrite(usageText.data(), 1, usageText.size(), stdout);
    return 0;
  }
  if (std::holds_alternative<ShowVersion>(commandLine)) {
    std::printf("tintwell %s\n", TINTWELL_VERSION);
    return 0;
  }
  if (const auto* error = std::get_if<UsageError>(&commandLine)) return usageError(*error);
  const auto& settings = std::get<RunSettings>(commandLine);
  if (!settings.directory.empty()) {
    const std::string refusal = enterDirectory(settings.directory);
    if (!refusal.empty()) {
      std::fprintf(stderr, "tintwell: %s\n", refusal.c_str());
      return exitUsage;
    }
  }
  tellEnding(runOnThisMachine(settings), errors);
}

// Before anything else: the standard descriptors are open, the signals are
// watched (and SIGPIPE ignored) until the process ends, and stderr has a duplicate
// of the program's own.
int runProcess(int argc, char* argv[]) {
  openClosedStandardDescriptors();
  SignalWatch signals;
  ProgramOutput errors(duplicateDescriptor(STDERR_FILENO));
  try {
    return follow(parseCommandLine(argc, argv), errors);
  } catch (const std::exception& fault) {
    errors.write(std::string("tintwell: internal fault: ") + fault.what() + "\n");
  } catch (...) {
    errors.write("tintwell: internal fault\n");
  }
  return exitInternalFault;
}

}  // namespace

int main(int argc, char* argv[]) {
  return runProcess(argc, argv);
}
