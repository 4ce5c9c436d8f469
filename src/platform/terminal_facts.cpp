// SPDX-License-Identifier: MIT
#include "platform/terminal_facts.h"

#include <unistd.h>

#include <cstdlib>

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

bool placesCursor() {
  const char* moveCursor = tigetstr(const_cast<char*>("cup"));
  return moveCursor != nullptr && moveCursor != reinterpret_cast<const char*>(-1);
}

}  // namespace

// An unset or unknown TERM tells nothing: no colour count, and the cursor is taken
// to be placed.
TerminalFacts readTerminalFacts() {
  TerminalFacts facts{noColorVariable(), std::nullopt};
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return facts;
  facts.terminfoColours = colourCount();
  facts.placesCursor = placesCursor();
  del_curterm(cur_term);
  return facts;
}

}  // namespace tintwell
