// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tintwell {

// The widths a line can be wrapped to, and the one taken when none is given: one
// column short of a board's 80, since a board terminal moves to the next line as
// soon as its last column is written.
inline constexpr int narrowestWrap = 20;
inline constexpr int widestWrap = 255;
inline constexpr int defaultWrap = 79;

// The typeable colour codes a bulletin's text may hold, none by default.
//  - pipe: "|" and two decimal digits. |00-|15 set the foreground to that PC colour
//    and keep the background; |16-|23 set the background to colour 0-7 without
//    blink, |24-|31 with blink, and keep the foreground. "||" is one "|".
//  - pcboard: "@X" and two hex digits, background then foreground; a background
//    digit 8-F is colour 0-7 with blink.
// Anything else that starts like a code is copied as it is.
enum class ColourCodes { none, pipe, pcboard };

// The families by the names the options give them.
struct ColourCodesName {
  ColourCodes codes;
  std::string_view name;
};
inline constexpr std::array<ColourCodesName, 3> colourCodesNames{{
    {ColourCodes::none, "none"},
    {ColourCodes::pipe, "pipe"},
    {ColourCodes::pcboard, "pcboard"},
}};
inline constexpr std::optional<ColourCodes> colourCodesNamed(std::string_view name) {
  for (const ColourCodesName& entry : colourCodesNames)
    if (entry.name == name) return entry.codes;
  return std::nullopt;
}

// When --view writes colours: on a terminal that has them (automatic), always
// (into a pipe, for a pager), or never.
enum class ViewColour { automatic, always, never };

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

  // For a board that shows code page 437 at 80 columns:
  // bulletins are UTF-8, written in code page 437;
  bool utf8 = false;
  // lines wider than this many columns are broken into several (0: none is);
  int wrapColumns = 0;
  // each output ends with a SAUCE record dated `sauceDate` (CCYYMMDD).
  bool sauce = false;
  std::string sauceDate;
  // the text's colour codes become the sequences of their colours;
  ColourCodes codes = ColourCodes::none;
  // each output ends by giving the terminal its own colours back.
  bool reset = false;

  bool operator==(const RunSettings&) const = default;
};

}  // namespace tintwell
