// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "config/colours.h"
#include "config/configuration.h"
#include "core/diagnostic.h"
#include "core/error_code.h"

namespace tintwell {

// Every exit status of the program, beside the error codes (which are their own
// status after a failure) and 128 + a signal's number.
inline constexpr int exitComplete = 0;
inline constexpr int exitAlert = 1;
// A command line the program cannot follow, or a directory it cannot enter.
inline constexpr int exitUsage = 2;
// --help, --version or a batch run's picture whose text stdout would not take.
inline constexpr int exitWriteError = 1;
// A fault of the program itself, which no run should meet: no error code and no
// signal (128 + its number) gives this status.
inline constexpr int exitInternalFault = 125;

// Where several entries' failures are told (--keep-going, --check), or one ended
// the run: the configuration and the line of the entry, told in front of the rest
// unless the ending names that line already. `line` 0: not an entry's.
struct EntryPlace {
  std::string configuration;
  int line = 0;
};

struct RunComplete {};

// A failure with its code; `file`, `line` and `note` (what the failure means
// here, or the mistake behind it) when known.
struct RunFailed {
  ErrorCode code = ErrorCode::illegalFunctionCall;
  std::string file;
  int line = 0;
  std::string note;
  EntryPlace entry;
};

// `colour` as written, of `field`, on the configuration's line: it names the
// entry's line itself.
struct BadColour {
  std::string file;
  int line = 0;
  std::string colour;
  ColourField field = ColourField::foreground;
  std::string note;
};

// `file`: the source as written.
struct MissingBulletin {
  std::string file;
  std::string note;
  EntryPlace entry;
};

// `file`: the configuration file's name; `note`: where it was looked for.
struct MissingConfiguration {
  std::string file;
  std::string note;
};

struct RunInterrupted {
  int signalNumber = 0;
};

// How a run ended, as far as the one line on stderr tells it: one kind each, with
// only what that kind tells. A `line` is the configuration's (0: not from a line);
// a note is shown in parentheses after the code's meaning, the colour or the
// missing file. A default ending is a complete run.
using RunEnding = std::variant<RunComplete, RunFailed, BadColour, MissingBulletin,
                               MissingConfiguration, RunInterrupted>;

// The exit status of a run that ended so: 0 complete, the error code after a
// failure, 1 after an alert, 128 + the signal's number after a signal.
int exitStatusOf(const RunEnding& ending);

// The code's meaning, as the error table names it.
std::string_view errorMeaning(ErrorCode code);

// The line that tells the user how the run ended, with its line end; empty for a
// complete run. Control bytes in names show as \xNN, so the line stays one line.
std::string stderrLine(const RunEnding& ending);
// The message itself; empty for a complete run.
Diagnostic stderrMessage(const RunEnding& ending);

}  // namespace tintwell
