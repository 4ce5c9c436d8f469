// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/run_settings.h"

namespace tintwell {

// A row of --help's lists: the option (or exit status) and what it means, whose
// lines after the first continue under it.
struct HelpRow {
  std::string_view name;
  std::string_view meaning;
};

// The options as --help lists them, one row each.
inline constexpr std::array helpOptions = {
    HelpRow{"-c, --config=FILE", "read FILE instead of tintwell.cfg"},
    HelpRow{"-C, --directory=DIR",
            "change to DIR first; the names in the configuration\n"
            "are relative to it"},
    HelpRow{"-n, --no-wait", "skip every wait and pause; the screens are still drawn"},
    HelpRow{"-q, --quiet",
            "no screen at all and no sound: only the files, the\n"
            "messages on stderr and the exit status\n"
            "(implies --no-wait)"},
    HelpRow{"-m, --mute", "no sound; the timing stays"},
    HelpRow{"    --lf", "in bulletins, a lone LF also ends a line"},
    HelpRow{"-k, --keep-going",
            "after a failing entry, go on with the next one; the\n"
            "exit status is that of the first failure"},
    HelpRow{"    --check",
            "check every entry and write nothing: one line on\n"
            "stderr per problem (implies --quiet)"},
    HelpRow{"-u, --utf8", "bulletins are UTF-8: write them in code page 437"},
    HelpRow{"-w, --wrap[=COLS]",
            "break lines wider than COLS columns (20 to 255,\n"
            "default 79)"},
    HelpRow{"    --sauce", "end each output with a SAUCE record"},
    HelpRow{"    --codes=pipe|pcboard|none",
            "turn the colour codes in bulletins into colours:\n"
            "|00 to |31, or @X00 to @XFF (default none)"},
    HelpRow{"    --reset", "end each output in the terminal's own colours"},
    HelpRow{"    --view FILE...",
            "show board files as an 80-column board terminal\n"
            "shows them, and exit"},
    HelpRow{"    --color=WHEN",
            "with --view: colours when auto (the default: on a\n"
            "terminal that has them), always or never; also\n"
            "--colour"},
    HelpRow{"-h, --help", "show this text and exit"},
    HelpRow{"-V, --version", "show the version and exit"},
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

// What --help prints: the usage, the options, the exit statuses, examples and
// where the manual is.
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
  std::string message;
};

using CommandLine = std::variant<RunSettings, ShowHelp, ShowVersion, ViewFiles, UsageError>;

// Reads the arguments after the program name. Can be called any number of times.
CommandLine parseCommandLine(int argc, char* const argv[]);

}  // namespace tintwell
