#include "screens/closing_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "control/run_error.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::RunFixture;

const std::string phrase = "Another fine product from Venmorrow Bytecraft Works";
const std::string bar(1, '\xB3');

void closeFrom(RunFixture& f, int row, DisplayMode mode = DisplayMode::colour) {
  f.run.displayMode = mode;
  f.run.console.locate(row, 1);
  EXPECT_THROW(showClosingScreen(f.run), ProgramEnd);
}

std::string repeat(const std::string& piece, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += piece;
  return result;
}

TEST(ClosingScreenTest, ThankYouLineLandsBelowTheCallersLastOutput) {
  struct Case {
    const char* caller;
    int cursorRow;
    int thankYouRow;
  };
  const Case cases[] = {
      {"after conversions", 14, 15},
      {"empty configuration or error screen", 9, 10},
      {"missing-file alert", 12, 13},
      {"colour alert", 13, 14},
  };
  for (const Case& c : cases) {
    RunFixture f;
    closeFrom(f, c.cursorRow);
    EXPECT_EQ(f.text(c.thankYouRow, 25, 53), "Thank you for using TINTWELL!") << c.caller;
    EXPECT_EQ(f.attribute(c.thankYouRow, 25), 0x1E) << c.caller;
    EXPECT_EQ(f.text(c.thankYouRow, 1, 24), std::string(24, ' ')) << c.caller;
  }
}

TEST(ClosingScreenTest, FinalCreditRowInColourMode) {
  RunFixture f;
  closeFrom(f, 14);
  EXPECT_EQ(f.text(21, 1, 80),
            repeat(bar, 5) + std::string(7, ' ') + phrase + std::string(7, ' ') + repeat(bar, 10));
  for (int column : {1, 5, 71, 80}) EXPECT_EQ(f.attribute(21, column), 0x7E) << column;
  for (int column : {6, 12, 13, 63, 64, 70}) EXPECT_EQ(f.attribute(21, column), 0x75) << column;
  for (int row : {19, 20, 22, 23}) EXPECT_EQ(f.text(row, 1, 80), repeat(bar, 80)) << row;
  EXPECT_EQ(f.run.console.cursorRow(), 22);
  EXPECT_EQ(f.run.console.cursorColumn(), 1);
  EXPECT_EQ(f.run.console.currentAttribute(), 0x75);
}

TEST(ClosingScreenTest, MonochromeShowsThePhraseWithoutBarsOrColours) {
  RunFixture f(testing::monochromeFacts());
  closeFrom(f, 14, DisplayMode::monochrome);
  EXPECT_EQ(f.text(21, 1, 80), std::string(12, ' ') + phrase + std::string(17, ' '));
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(f.attribute(row, column), 0x07);
  EXPECT_EQ(f.text(19, 1, 80), std::string(80, ' '));
}

TEST(ClosingScreenTest, LastsTwoWaitsAndEighteenPausesWithoutKeys) {
  RunFixture f;
  closeFrom(f, 14);
  // 18 ticks, 18 pauses of a tenth, 18 ticks.
  double expected = 2 * 18 * 65536.0 / 1193182.0 + 18 * 0.1;
  EXPECT_NEAR(f.devices.clock.elapsed(), expected, 0.1);
}

TEST(ClosingScreenTest, KeysCutTheWaitsButNeverTheSlide) {
  const double wait = 18 * 65536.0 / 1193182.0;
  const double slide = 18 * 0.1;
  struct Case {
    const char* what;
    std::vector<double> presses;
    double expectedLength;
  };
  const Case cases[] = {
      // The key stays waiting, so it does not end the last wait: only a further key does.
      {"a key in the first wait", {0.2}, 0.2 + slide + wait},
      {"a key in each wait", {0.2, 0.2 + slide + 0.3}, 0.2 + slide + 0.3},
      {"a key before the screen began", {0.0}, wait + slide + wait},
      {"a key during the slide", {wait + 0.5}, wait + slide + wait},
  };
  for (const Case& c : cases) {
    RunFixture f;
    for (double at : c.presses) f.devices.keyboard.pressAt(at);
    closeFrom(f, 14);
    EXPECT_NEAR(f.devices.clock.elapsed(), c.expectedLength, 0.1) << c.what;
  }
}

}  // namespace
}  // namespace tintwell
