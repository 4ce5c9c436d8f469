// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace tintwell {

// What the command line asks of a run. The defaults are a run with no options.
struct RunSettings {
  std::string configurationFile = "tintwell.cfg";
  // Changed to before anything else; none: stay in the current directory. An empty
  // one is a directory that cannot be entered.
  std::optional<std::string> directory;
  // Every wait and pause is skipped; the screens are still drawn.
  bool noWait = false;
  // No screen and no sound at all; implies noWait.
  bool quiet = false;
  // No sound; the timing stays.
  bool mute = false;
  // In bulletins a lone LF also ends a line.
  bool lfEndsLine = false;
  // A failing entry is reported and left as it was, and the run goes on.
  bool keepGoing = false;
  // Every entry is checked, nothing is written or drawn; implies quiet.
  bool check = false;

  bool operator==(const RunSettings&) const = default;
};

}  // namespace tintwell
