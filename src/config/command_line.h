// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/diagnostic.h"
#include "core/run_settings.h"

namespace tintwell {

// A row of --help's list of exit statuses: the status and what it means, whose
// lines after the first continue under it.
struct HelpRow {
  std::string_view name;
  std::string_view meaning;
};

// The exit statuses as --help lists them.
inline constexpr std::array helpExitStatuses = {
    HelpRow{"0", "every bulletin was converted"},
    HelpRow{"1",
            "an alert ended the run (a missing or empty file, a bad\n"
            "colour name), or standard output could not be written"},
    HelpRow{"2", "the command line was refused, or DIR cannot be entered"},
    HelpRow{"5-76", "the error screen's code (the manual lists them)"},
    HelpRow{"125", "a fault of the program itself"},
    HelpRow{"128+n", "ended by signal n"},
};

// The examples at the end of --help.
inline constexpr std::array helpExamples = {
    HelpRow{"tintwell -u -w", "convert the UTF-8 bulletins of tintwell.cfg here"},
    HelpRow{"tintwell --view news.ans", "show a board file as a caller's terminal will"},
};

// What --help prints: the usage, the options of the option table, the exit
// statuses, examples and where the manual is.
std::string helpText();

// What --version prints: the version, the copyright line and the licence.
std::string versionText(std::string_view version, std::string_view copyright);

struct ShowHelp {};
struct ShowVersion {};
// --view: the board files to show, after changing to `directory` (when given).
struct ViewFiles {
  std::vector<std::string> files;
  std::optional<std::string> directory;
  ViewColour colour = ViewColour::automatic;
};
// A command line the program cannot follow: what was wrong, in one line.
struct UsageError {
  Diagnostic message;
};

using CommandLine = std::variant<RunSettings, ShowHelp, ShowVersion, ViewFiles, UsageError>;

// Reads the arguments after the program name.
CommandLine parseCommandLine(int argc, char* const argv[]);

}  // namespace tintwell
