// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

struct MonochromeTerminal {
  std::string name;
  SessionOptions options;
};

void PrintTo(const MonochromeTerminal& run, std::ostream* out) {
  *out << run.name;
}

class MonochromeTest : public ::testing::TestWithParam<MonochromeTerminal> {};

TEST_P(MonochromeTest, SendsNoColourAndDrawsNoBars) {
  WorkFolder folder;
  writeEntries(folder, {"news.txt news.ans yellow blue"});
  TerminalSession session(folder.path(), withoutWaits(GetParam().options));
  ASSERT_TRUE(runToItsEnd(session));
  const VirtualScreen& screen = session.screen();

  EXPECT_EQ(session.exitStatus(), 0);
  // The whole screen is checked cell by cell, so one stray colour anywhere, blanks included, fails
  // the test.
  for (int row = 1; row <= screen.rows(); ++row)
    EXPECT_TRUE(colouredAs(screen, row, 1, screen.columns(), defaultColour, defaultColour));
  EXPECT_NE(screen.text(2, 9, 72).find("\u2592"), std::string::npos) << screen.text(2);
  EXPECT_TRUE(showsAt(screen, 15, 25, thankYou));
  // Row 19 would be 80 bars on a colour terminal; here it is blank.
  EXPECT_EQ(screen.text(19), std::string(80, ' '));
  // 12 spaces, the phrase's 51 characters and 17 spaces make 80, so the phrase starts at column 13
  // just as it does between the bars.
  EXPECT_EQ(screen.text(21),
            std::string(12, ' ') + std::string(creditPhrase) + std::string(17, ' '));
  // The output files get their colours all the same.
  const std::string prefix = "\x1b[44;1;33m";
  EXPECT_EQ(folder.read("news.ans"), prefix + "\x1b[2J\r\n" + prefix + "Hi\r\n");
}

// The terminal type stays at its default, so the variable alone has to turn the colours off.
SessionOptions noColourAsked() {
  SessionOptions options;
  options.environment = {{"NO_COLOR", "1"}};
  return options;
}

// The opposite case: these options do not set NO_COLOR, and the terminal type alone has to tell
// the program that there are no colours.
SessionOptions terminalWithoutColours() {
  SessionOptions options;
  options.term = "vt100";
  return options;
}

INSTANTIATE_TEST_SUITE_P(, MonochromeTest,
                         ::testing::Values(MonochromeTerminal{"NoColorSet", noColourAsked()},
                                           MonochromeTerminal{"Vt100", terminalWithoutColours()}),
                         [](const ::testing::TestParamInfo<MonochromeTerminal>& run) {
                           return run.param.name;
                         });

}  // namespace
}  // namespace tintwell::e2e
