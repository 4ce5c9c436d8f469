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

#include "config/command_line.h"
#include "control/program.h"
#include "control/run.h"
#include "control/run_ending.h"
#include "control/viewer.h"
#include "control/write_error.h"
#include "core/diagnostic.h"
#include "platform/board_view.h"
#include "platform/diagnostics.h"
#include "platform/posix_file_system.h"
#include "platform/process_setup.h"
#include "platform/program_output.h"
#include "platform/quiet_devices.h"
#include "platform/record_date.h"
#include "platform/sdl_tone_output.h"
#include "platform/signals.h"
#include "platform/skipping_clock.h"
#include "platform/system_clock.h"
#include "platform/terminal_display.h"
#include "platform/terminal_entry.h"
#include "platform/tty_keyboard.h"

namespace {

using namespace tintwell;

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

// The run's exit status and the messages that tell how it ended.
struct Outcome {
  int status;
  std::vector<Diagnostic> messages;
  bool soundLeftBehind = false;
};

Outcome runOnThisMachine(const RunSettings& settings) {
  ProgramOutput picture(duplicateDescriptor(STDOUT_FILENO));
  // Only a picture drawn on a terminal needs its entry: a quiet run, or one whose
  // picture goes to a file or a pipe as plain text, does no terminal work.
  const TerminalEntry entry =
      !settings.quiet && picture.isTerminal() ? readTerminalEntry() : TerminalEntry{};
  const TerminalFacts& facts = entry.facts;
  Devices devices(settings, entry, picture);
  TtyKeyboard keyboard(STDIN_FILENO);
  SystemClock systemClock([&devices] { devices.redrawIfAsked(); });
  SkippingClock skippingClock(systemClock);
  Clock& clock = settings.noWait ? static_cast<Clock&>(skippingClock) : systemClock;
  PosixFileSystem fileSystem;
  Platform platform{devices.display(), keyboard, clock, devices.toneOutput(), fileSystem, facts};
  Run run(platform, settings);
  runProgram(run);
  const bool soundLeftBehind = devices.sound && !devices.sound->close();
  const WriteResult shown = devices.terminal ? devices.terminal->finish() : WriteResult{};
  run.settle(SignalWatch::pendingTermination(),
             shown.kind == WriteResult::Kind::failed ? shown.error : 0);
  return {run.exitStatus(), run.messages(), soundLeftBehind};
}

// Written once the terminal is restored and the sound has stopped, through the
// program's own duplicate of stderr; then the process ends, by the signal that
// ended the run if one did.
// A signal that comes once the lines are told is held back, so the process ends as
// they say; one that came while they were written ends it, told too.
[[noreturn]] void tellEnding(const Outcome& outcome, ProgramOutput& errors) {
  tell(errors, outcome.messages);
  SignalWatch::holdTerminatingSignals();
  if (const int signalNumber = SignalWatch::pendingTermination()) {
    const RunEnding late = RunInterrupted{signalNumber};
    if (outcome.status != exitStatusOf(late)) tell(errors, stderrMessage(late));
    dieBySignal(signalNumber);
  }
  endProcess(outcome.status, outcome.soundLeftBehind);
}

// Makes the directory the current one. Empty when that worked, else what went wrong.
Diagnostic enterDirectory(const std::string& directory) {
  // An empty name (an unset variable in a script) names no directory: staying in
  // the current one would convert and overwrite the files there.
  if (!directory.empty() && ::chdir(directory.c_str()) == 0) return {};
  const int error = directory.empty() ? ENOENT : errno;
  return Diagnostic("cannot change to directory '", directory, "': ", std::strerror(error));
}

int usageError(const UsageError& error, ProgramOutput& errors) {
  Diagnostic message = error.message;
  tell(errors, message.withHint("Try 'tintwell --help'."));
  return exitUsage;
}

// The text on stdout; a write that fails is told on stderr, as a tool in a
// pipeline must, instead of being lost with a status of 0.
int print(const std::string& text, ProgramOutput& errors) {
  ProgramOutput out(duplicateDescriptor(STDOUT_FILENO));
  const WriteResult result = out.write(text);
  if (result.kind != WriteResult::Kind::failed) return exitComplete;
  tell(errors, writeError(result.error));
  return exitWriteError;
}

// --view: the board files on stdout, read through the file system. The terminal's
// entry is read only where colours may be written, for its facts and its reset.
int viewFiles(const ViewFiles& view, ProgramOutput& errors) {
  ProgramOutput out(duplicateDescriptor(STDOUT_FILENO));
  const bool mayColour = view.colour == ViewColour::always ||
                         (view.colour == ViewColour::automatic && out.isTerminal());
  const TerminalEntry entry = mayColour ? readTerminalEntry(false) : TerminalEntry{};
  BoardView shown(out, viewsInColour(view.colour, out.isTerminal(), entry.facts),
                  entry.strings.resetAttributes);
  PosixFileSystem fileSystem;
  const ViewEnding ending = viewBoardFiles(view.files, fileSystem, shown);
  tell(errors, ending.messages);
  return ending.status;
}

int follow(const CommandLine& commandLine, ProgramOutput& errors) {
  if (std::holds_alternative<ShowHelp>(commandLine)) return print(helpText(), errors);
  if (std::holds_alternative<ShowVersion>(commandLine))
    return print(versionText(TINTWELL_VERSION, TINTWELL_COPYRIGHT), errors);
  if (const auto* error = std::get_if<UsageError>(&commandLine)) return usageError(*error, errors);
  const auto* view = std::get_if<ViewFiles>(&commandLine);
  RunSettings settings = view ? RunSettings{} : std::get<RunSettings>(commandLine);
  const std::optional<std::string>& directory = view ? view->directory : settings.directory;
  if (directory) {
    if (const Diagnostic refusal = enterDirectory(*directory); !refusal.empty()) {
      tell(errors, refusal);
      return exitUsage;
    }
  }
  if (view) return viewFiles(*view, errors);
  // Any entry may ask for a SAUCE record, in its own line: the date is known, or
  // refused, before anything is written.
  const RecordDate date = recordDate(std::getenv("SOURCE_DATE_EPOCH"));
  if (!date.problem.empty()) {
    tell(errors, date.problem);
    return exitUsage;
  }
  settings.sauceDate = date.date;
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
    const int status = follow(parseCommandLine(argc, argv), errors);
    // A signal that cut the help or version text short ends the process too.
    if (const int signalNumber = SignalWatch::pendingTermination()) dieBySignal(signalNumber);
    return status;
  } catch (const std::exception& fault) {
    tell(errors, Diagnostic("internal fault: ", fault.what()));
  } catch (...) {
    tell(errors, Diagnostic("internal fault"));
  }
  return exitInternalFault;
}

}  // namespace

int main(int argc, char* argv[]) {
  return runProcess(argc, argv);
}
