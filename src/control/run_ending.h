// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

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

// How a run ended, as far as the one line on stderr tells it.
struct RunEnding {
  enum class Kind {
    complete,
    failed,                // a failure with its code; `file`, `line` and `note` when known
    badColour,             // `colour` as written, of `colourField`
    missingBulletin,       // `file`: the source as written
    missingConfiguration,  // `file`: the configuration file's name
    interrupted,           // `signalNumber`
  };

  Kind kind = Kind::complete;
  std::string file;
  int line = 0;  // in the configuration file; 0: not from a line
  ErrorCode code = ErrorCode::illegalFunctionCall;
  // What the failure means here, or the mistake behind it: shown in parentheses
  // after the code's meaning, the colour or the missing file.
  std::string note;
  std::string colour;
  ColourField colourField = ColourField::foreground;
  int signalNumber = 0;
  // Where several entries' failures are told (--keep-going, --check): the
  // configuration and the line of the entry, told in front of the rest.
  std::string entryConfiguration;
  int entryLine = 0;
};

RunEnding failedEnding(ErrorCode code, std::string file = {}, int line = 0, std::string note = {});
RunEnding badColourEnding(std::string file, int line, std::string colour,
                          ColourField field = ColourField::foreground, std::string note = {});
RunEnding missingBulletinEnding(std::string file);
RunEnding missingConfigurationEnding(std::string file);
RunEnding interruptedEnding(int signalNumber);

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
