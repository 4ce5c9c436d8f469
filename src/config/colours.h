// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tintwell {

struct ForegroundColour {
  std::string_view name;
  std::string_view sequence;
};

struct BackgroundColour {
  std::string_view name;
  std::string_view code;
};

// The colour names of tintwell.cfg, in lookup order. Every sequence resets the
// attributes first; the bright names add parameter 1.
inline constexpr std::array<ForegroundColour, 16> foregroundTable{{
    {"black", "\x1b[0;30m"},
    {"red", "\x1b[0;31m"},
    {"green", "\x1b[0;32m"},
    {"brown", "\x1b[0;33m"},
    {"blue", "\x1b[0;34m"},
    {"magenta", "\x1b[0;35m"},
    {"cyan", "\x1b[0;36m"},
    {"white", "\x1b[0;37m"},
    {"gray", "\x1b[0;1;30m"},
    {"bred", "\x1b[0;1;31m"},
    {"bgreen", "\x1b[0;1;32m"},
    {"yellow", "\x1b[0;1;33m"},
    {"bblue", "\x1b[0;1;34m"},
    {"bmagenta", "\x1b[0;1;35m"},
    {"bcyan", "\x1b[0;1;36m"},
    {"bwhite", "\x1b[0;1;37m"},
}};

// The bright names have no background code.
inline constexpr std::array<BackgroundColour, 8> backgroundTable{{
    {"black", "40"},
    {"red", "41"},
    {"green", "42"},
    {"brown", "43"},
    {"blue", "44"},
    {"magenta", "45"},
    {"cyan", "46"},
    {"white", "47"},
}};

// The sequence a foreground gives a line: a name's from the table, or the text
// itself when it ends in "m" (an entry's own sequence). Nothing when it can colour
// no line.
std::optional<std::string> foregroundSequence(std::string_view foreground);
// The same seen where it stands, in the table or in `foreground`: nothing copied.
std::optional<std::string_view> foregroundSequenceIn(std::string_view foreground);

// The code a background gives: a name's from the table, or the text itself, without
// the spaces around it.
std::string backgroundCode(std::string_view background);

// The foreground's sequence with the background's code in place of its third byte
// (the reset parameter of a table sequence). Nothing when the sequence is shorter
// than 3 bytes.
std::optional<std::string> combinedSequence(std::string_view sequence, std::string_view background);

// The prefix of every line of an entry with these colours, as written: the
// foreground's sequence, combined with the background when there is one. Nothing
// when the foreground can colour no line or cannot take the background.
std::optional<std::string> linePrefix(std::string_view foreground, std::string_view background);
// Whether the entry has that prefix, told without making it.
bool hasLinePrefix(std::string_view foreground, std::string_view background);

// A background can colour a line when, stripped of its spaces, it is one of the 8
// names or a list of SGR parameters of its own: digits and ";" (such as 44 or 5;44).
// Any other text would break the escape sequence of every line.
bool passesBackgroundCheck(std::string_view background);

enum class ColourField { foreground, background };
// The name a rejected colour was likely meant as: a name of the field's table that
// differs only in case, or by one letter changed, added or dropped. Nothing when no
// name is that close.
std::optional<std::string_view> suggestColourName(std::string_view written, ColourField field);

}  // namespace tintwell
