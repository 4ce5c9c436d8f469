// SPDX-License-Identifier: MIT
#include "platform/terminal_entry.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// <term.h> defines macros such as `lines` and `columns`: it comes last.
#include <curses.h>
#include <term.h>

namespace tintwell {
namespace {

constexpr int capabilityAbsent = -1;
constexpr int capabilityNotNumeric = -2;

std::optional<std::string> noColorVariable() {
  const char* value = std::getenv("NO_COLOR");
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// A terminal whose entry has no colour count at all has no colours.
std::optional<int> colourCount() {
  const int colours = tigetnum(const_cast<char*>("colors"));
  if (colours == capabilityNotNumeric) return std::nullopt;
  if (colours == capabilityAbsent) return 0;
  return colours;
}

// A string capability of the entry, or nothing when it has none.
const char* capability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return nullptr;
  return value;
}

// Without the padding delays ("$<5>") that only a slow terminal of old needed; the
// program writes its strings itself, not through tputs.
std::string withoutPadding(std::string_view value) {
  std::string out;
  for (std::size_t at = 0; at < value.size(); ++at) {
    if (value.compare(at, 2, "$<") == 0) {
      const std::size_t end = value.find('>', at);
      if (end != std::string_view::npos) {
        at = end;
        continue;
      }
    }
    out += value[at];
  }
  return out;
}

void take(std::string& target, const char* name) {
  if (const char* value = capability(name)) target = withoutPadding(value);
}

// The move to each cell of the picture: terminfo counts rows and columns from 0.
std::vector<std::string> cursorMoves(const char* cup) {
  std::vector<std::string> moves;
  moves.reserve(static_cast<std::size_t>(screenRows * screenColumns));
  for (int row = 0; row < screenRows; ++row)
    for (int column = 0; column < screenColumns; ++column) {
      const char* move = tiparm(cup, row, column);
      if (move == nullptr) return {};
      moves.push_back(withoutPadding(move));
    }
  return moves;
}

TerminalStrings stringsOfEntry(bool withCursorMoves) {
  TerminalStrings strings;
  if (const char* cup = capability("cup"); cup != nullptr && withCursorMoves)
    strings.cursorMoves = cursorMoves(cup);
  take(strings.hideCursor, "civis");
  take(strings.showCursor, "cnorm");
  take(strings.autowrapOff, "rmam");
  take(strings.autowrapOn, "smam");
  take(strings.resetAttributes, "sgr0");
  return strings;
}

}  // namespace

// An unset or unknown TERM tells nothing: no colour count, the cursor is taken to be
// placed, and the strings are ANSI's.
TerminalEntry readTerminalEntry(bool withCursorMoves) {
  TerminalEntry entry{{noColorVariable(), std::nullopt}, {}};
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return entry;
  entry.facts.terminfoColours = colourCount();
  entry.facts.placesCursor = capability("cup") != nullptr;
  entry.strings = stringsOfEntry(withCursorMoves);
  del_curterm(cur_term);
  return entry;
}

}  // namespace tintwell
