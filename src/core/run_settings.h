// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace tintwell {

// The widths a line can be wrapped to, and the one taken when none is given: one
// column short of a board's 80, since a board terminal moves to the next line as
// soon as its last column is written.
inline constexpr int narrowestWrap = 20;
inline constexpr int widestWrap = 255;
inline constexpr int defaultWrap = 79;

// When --view writes colours: on a terminal that has them (automatic), always
// (into a pipe, for a pager), or never.
enum class ViewColour { automatic, always, never };

// The colour codes a bulletin's text may hold: none (its bytes as they are), pipe
// codes ("|07") or PCBoard's ("@X1F").
enum class ColourCodes { none, pipe, pcboard };

// What an entry is made into. The command line gives every entry's; a line of the
// configuration may change them for its own entry.
struct EntryOptions {
  // In the bulletin a lone LF also ends a line.
  bool lfEndsLine = false;

  // For a board that shows code page 437 at 80 columns:
  // the bulletin is UTF-8, written in code page 437;
  bool utf8 = false;
  // lines wider than this many columns are broken into several (0: none is);
  int wrapColumns = 0;
  // the output ends with a SAUCE record, with this author and group;
  bool sauce = false;
  std::string sauceAuthor;
  std::string sauceGroup;
  // the colour codes in the text become colour sequences;
  ColourCodes codes = ColourCodes::none;
  // the output ends by giving the terminal its own colours back.
  bool reset = false;

  bool operator==(const EntryOptions&) const = default;
};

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
  // A failing entry is reported and left as it was, and the run goes on.
  bool keepGoing = false;
  // Every entry is checked, nothing is written or drawn; implies quiet.
  bool check = false;
  // No warning lines on stderr; failures are still told.
  bool noWarnings = false;
  // Every entry's options, unless its line changes them.
  EntryOptions entry;
  // The date of the SAUCE records (CCYYMMDD), when an entry asks for one; empty:
  // each record takes its source's modification date.
  std::string sauceDate;

  bool operator==(const RunSettings&) const = default;
};

}  // namespace tintwell
