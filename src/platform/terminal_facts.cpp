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

// A terminal whose entry has no colour count at all has no colours; an unset or
// unknown TERM tells nothing.
std::optional<int> terminfoColourCount() {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return std::nullopt;
  const int colours = tigetnum(const_cast<char*>("colors"));
  del_curterm(cur_term);
  if (colours == capabilityNotNumeric) return std::nullopt;
  if (colours == capabilityAbsent) return 0;
  return colours;
}

}  // namespace

TerminalFacts readTerminalFacts() {
  return TerminalFacts{noColorVariable(), terminfoColourCount()};
}

// An unset or unknown TERM tells nothing, and the terminal is taken to place it.
bool terminalPlacesCursor() {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return true;
  const char* moveCursor = tigetstr(const_cast<char*>("cup"));
  del_curterm(cur_term);
  return moveCursor != nullptr && moveCursor != reinterpret_cast<const char*>(-1);
}

}  // namespace tintwell
