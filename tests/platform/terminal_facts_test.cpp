// SPDX-License-Identifier: MIT
#include "platform/terminal_facts.h"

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
    const TerminalFacts facts = readTerminalFacts();
    EXPECT_EQ(facts.terminfoColours, c.colours);
    EXPECT_EQ(detectDisplayMode(facts), c.mode);
    EXPECT_EQ(facts.placesCursor, c.placesCursor);
  }
}

TEST(TerminalFactsTest, NoColorIsPassedOnAsItStands) {
  ScopedVariable term("TERM", "xterm");
  {
    ScopedVariable noColor("NO_COLOR", "1");
    EXPECT_EQ(readTerminalFacts().noColor, "1");
  }
  ScopedVariable noColor("NO_COLOR", std::nullopt);
  EXPECT_EQ(readTerminalFacts().noColor, std::nullopt);
}

}  // namespace
}  // namespace tintwell
