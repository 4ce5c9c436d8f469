// SPDX-License-Identifier: MIT
#include "console/display_mode.h"

#include <gtest/gtest.h>

namespace tintwell {
namespace {

// Checks how the display mode is chosen from a NO_COLOR value and a terminal's colour count,
// either of which may be unknown, with colour as the answer unless one of them speaks against it.
TEST(DisplayModeTest, OnlyAPositiveMonochromeAnswerGivesMonochrome) {
  struct Case {
    const char* what;
    std::optional<std::string> noColor;
    std::optional<int> colours;
    DisplayMode mode;
  };
  const Case cases[] = {
      {"nothing known", std::nullopt, std::nullopt, DisplayMode::colour},
      {"NO_COLOR set", "1", 256, DisplayMode::monochrome},
      {"NO_COLOR empty counts as unset", "", 256, DisplayMode::colour},
      {"a terminal with no colours", std::nullopt, 0, DisplayMode::monochrome},
      {"two colours", std::nullopt, 2, DisplayMode::monochrome},
      {"eight colours", std::nullopt, 8, DisplayMode::colour},
      {"256 colours", std::nullopt, 256, DisplayMode::colour},
      {"a negative count tells nothing", std::nullopt, -2, DisplayMode::colour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The facts come from the row, not from the environment, so the result does not depend on
    // where the test runs.
    EXPECT_EQ(detectDisplayMode(TerminalFacts{c.noColor, c.colours}), c.mode);
  }
}

}  // namespace
}  // namespace tintwell
