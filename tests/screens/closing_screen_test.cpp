// SPDX-License-Identifier: MIT
#include "screens/closing_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/pacing.h"
#include "console/text_console.h"
#include "support/fake_platform.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::RunFixture;

const std::string phrase = "Another fine product from Venmorrow Bytecraft Works";
const std::string bar(1, '\xB3');

void closeFrom(RunFixture& f, int row, DisplayMode mode = DisplayMode::colour) {
  f.run.displayMode = mode;
  f.run.console.locate(row, 1);
  showClosingScreen(f.run.console, f.run.pacing, mode == DisplayMode::colour);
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
  double expected = 2 * 18 * clockTickSeconds + 18 * 0.1;
  EXPECT_NEAR(f.devices.clock.elapsed(), expected, 0.1);
}

TEST(ClosingScreenTest, KeysCutTheWaitsButNeverTheSlide) {
  const double wait = 18 * clockTickSeconds;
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

// Every picture handed over, with the moment on the virtual clock.
class FrameRecorder : public Display {
 public:
  struct Frame {
    double at;
    std::string creditRow;
  };
  explicit FrameRecorder(const testing::VirtualClock& clock) : clock_(clock) {}
  void setColourMode(bool) override {}
  void show(const CellGrid& cells) override {
    std::string row;
    for (int column = 1; column <= screenColumns; ++column)
      row += static_cast<char>(cells[cellIndex(21, column)].character);
    frames.push_back({clock_.elapsed(), row});
  }
  void bell() override {}

  std::vector<Frame> frames;

 private:
  const testing::VirtualClock& clock_;
};

// The picture before each pause is one step of the slide, in order, and the waits
// around the slide are 18 clock ticks each, to the tick.
TEST(ClosingScreenTest, ShowsEverySlideStepInOrderBetweenTwoWaitsOfEighteenTicks) {
  testing::VirtualClock clock;
  testing::ScriptedKeyboard keyboard(clock);
  FrameRecorder display(clock);
  TextConsole console(display);
  Pacing pacing(clock, keyboard, console);
  console.locate(14, 1);
  showClosingScreen(console, pacing, true);

  // The thank-you picture, one per step of the slide, and the picture of the last wait.
  ASSERT_EQ(display.frames.size(), 20u);
  std::string expected = repeat(bar, 80);
  std::vector<int> columns;
  for (int column = 6; column <= 18; ++column) columns.push_back(column);
  for (int column = 16; column >= 12; --column) columns.push_back(column);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const std::string credit = " " + phrase + (k < 13 ? " " : "  ");
    expected.replace(static_cast<std::size_t>(columns[k] - 1), credit.size(), credit);
    EXPECT_EQ(display.frames[k + 1].creditRow, expected) << "step " << k + 1;
  }
  EXPECT_EQ(display.frames[19].creditRow, expected);

  const double wait = 18 * clockTickSeconds;
  EXPECT_EQ(display.frames[0].at, 0.0);
  EXPECT_NEAR(display.frames[1].at, wait, 1e-9);
  // A pause is a tenth by the time-of-day reading, which moves in steps of about
  // 4 ms at noon: never two pauses in one step, never one left out.
  for (std::size_t k = 2; k < display.frames.size(); ++k) {
    const double pause = display.frames[k].at - display.frames[k - 1].at;
    EXPECT_GT(pause, 0.09) << k;
    EXPECT_LT(pause, 0.11) << k;
  }
  EXPECT_NEAR(clock.elapsed(), display.frames[19].at + wait, 1e-9);
}

}  // namespace
}  // namespace tintwell
