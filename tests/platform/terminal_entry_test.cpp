// SPDX-License-Identifier: MIT
#include "platform/terminal_entry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "console/display_mode.h"

namespace tintwell {
namespace {

// Sets an environment variable for the life of the object (nothing: unset).
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  ~ScopedVariable() { set(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void set(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};

// A terminfo entry without a colour count is a terminal without colours, one
// without cursor addressing a terminal that cannot be drawn on; an unset or unknown
// TERM tells nothing, so it must read as neither.
TEST(TerminalFactsTest, ColourCountAndCursorAddressingOfTheTerminfoEntry) {
  struct Case {
    std::optional<std::string> term;
    std::optional<int> colours;
    DisplayMode mode;
    bool placesCursor;
  };
  const Case cases[] = {
      {"xterm", 8, DisplayMode::colour, true},
      {"vt100", 0, DisplayMode::monochrome, true},
      {"dumb", 0, DisplayMode::monochrome, false},
      {"no-such-terminal-here", std::nullopt, DisplayMode::colour, true},
      {std::nullopt, std::nullopt, DisplayMode::colour, true},
  };
  ScopedVariable noColor("NO_COLOR", std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term.value_or("(unset)"));
    ScopedVariable term("TERM", c.term);
    const TerminalFacts facts = readTerminalEntry().facts;
    EXPECT_EQ(facts.terminfoColours, c.colours);
    EXPECT_EQ(detectDisplayMode(facts), c.mode);
    EXPECT_EQ(facts.placesCursor, c.placesCursor);
  }
}

TEST(TerminalFactsTest, NoColorIsPassedOnAsItStands) {
  ScopedVariable term("TERM", "xterm");
  {
    ScopedVariable noColor("NO_COLOR", "1");
    EXPECT_EQ(readTerminalEntry().facts.noColor, "1");
  }
  ScopedVariable noColor("NO_COLOR", std::nullopt);
  EXPECT_EQ(readTerminalEntry().facts.noColor, std::nullopt);
}

// The entry's own strings where it has them, without padding delays; ANSI's where
// it lacks one, and for an unknown terminal.
TEST(TerminalFactsTest, TheTerminalsOwnStrings) {
  struct Case {
    std::optional<std::string> term;
    std::string hideCursor, showCursor, autowrapOff, resetAttributes, moveToRow25;
  };
  const Case cases[] = {
      {"xterm", "\x1b[?25l", "\x1b[?12l\x1b[?25h", "\x1b[?7l", "\x1b(B\x1b[m", "\x1b[25;1H"},
      {"linux", "\x1b[?25l\x1b[?1c", "\x1b[?25h\x1b[?0c", "\x1b[?7l", "\x1b[m\x0f", "\x1b[25;1H"},
      // No cursor hiding at all; a delay after each move and reset.
      {"vt100", "\x1b[?25l", "\x1b[?25h", "\x1b[?7l", "\x1b[m\x0f", "\x1b[25;1H"},
      {"no-such-terminal-here", "\x1b[?25l", "\x1b[?25h", "\x1b[?7l", "\x1b[0m", "\x1b[25;1H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term.value_or("(unset)"));
    ScopedVariable term("TERM", c.term);
    const TerminalStrings strings = readTerminalEntry().strings;
    EXPECT_EQ(strings.hideCursor, c.hideCursor);
    EXPECT_EQ(strings.showCursor, c.showCursor);
    EXPECT_EQ(strings.autowrapOff, c.autowrapOff);
    EXPECT_EQ(strings.resetAttributes, c.resetAttributes);
    EXPECT_EQ(strings.moveTo(25, 1), c.moveToRow25);
    EXPECT_EQ(strings.moveTo(3, 80), "\x1b[3;80H");
  }
}

}  // namespace
}  // namespace tintwell
