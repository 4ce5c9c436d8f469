// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/run_settings.h"

namespace tintwell {

// What --help prints.
inline constexpr std::string_view usageText =
    "Usage: tintwell [OPTION]...\n"
    "Convert the bulletins listed in tintwell.cfg into ANSI colour files.\n"
    "\n"
    "  -c, --config=FILE     read FILE instead of tintwell.cfg\n"
    "  -C, --directory=DIR   change to DIR first; the names in the configuration\n"
    "                        are relative to it\n"
    "  -n, --no-wait         skip every wait and pause; the screens are still drawn\n"
    "  -q, --quiet           no screen at all and no sound: only the files, the\n"
    "                        messages on stderr and the exit status\n"
    "                        (implies --no-wait)\n"
    "  -m, --mute            no sound; the timing stays\n"
    "      --lf              in bulletins, a lone LF also ends a line\n"
    "  -u, --utf8            bulletins are UTF-8: write them in code page 437\n"
    "  -w, --wrap[=COLS]     break lines wider than COLS columns (20 to 255,\n"
    "                        default 79)\n"
    "      --sauce           end each output with a SAUCE record\n"
    "      --view FILE...    show board files as an 80-column board terminal\n"
    "                        shows them, and exit\n"
    "  -h, --help            show this text and exit\n"
    "  -V, --version         show the version and exit\n";

struct ShowHelp {};
struct ShowVersion {};
// --view: the board files to show, after changing to `directory` (when not empty).
struct ViewFiles {
  std::vector<std::string> files;
  std::string directory;
};
// A command line the program cannot follow: what was wrong, in one line.
struct UsageError {
  std::string message;
};

using CommandLine = std::variant<RunSettings, ShowHelp, ShowVersion, ViewFiles, UsageError>;

// Reads the arguments after the program name. Can be called any number of times.
CommandLine parseCommandLine(int argc, char* const argv[]);

// Makes the directory the current one. Empty when that worked, else what went wrong.
std::string enterDirectory(const std::string& directory);

}  // namespace tintwell
