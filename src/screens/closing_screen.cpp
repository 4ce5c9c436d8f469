#include "screens/closing_screen.h"

#include <string>
#include <string_view>

#include "control/program.h"
#include "control/run.h"

namespace tintwell {
namespace {

constexpr std::string_view thankYouLine = "Thank you for using TINTWELL!";
constexpr std::string_view creditSlidingRight =
    " Another fine product from Venmorrow Bytecraft Works ";
// One more trailing space, so the first step back wipes the last letter of the step before.
constexpr std::string_view creditSlidingLeft =
    " Another fine product from Venmorrow Bytecraft Works  ";
constexpr char barCharacter = '\xB3';
constexpr int creditRow = 21;

void drawBars(TextConsole& console) {
  const std::string bars(screenColumns, barCharacter);
  for (int row = 19; row <= 23; ++row) {
    console.locate(row, 1);
    console.printLine(bars);
  }
}

void showCreditAt(Run& run, int column, std::string_view credit) {
  run.console.locate(creditRow, column);
  run.console.printLine(credit);
  run.pacing.pauseTenth();
}

}  // namespace

void showClosingScreen(Run& run) {
  TextConsole& console = run.console;
  if (run.colourMode()) console.setColour(14, 1);
  console.printLine("");
  console.tabTo(25);
  console.printLine(thankYouLine);
  run.pacing.waitSecondsOrKey(1);
  if (run.colourMode()) {
    console.setColour(14, 7);
    drawBars(console);
    console.setColour(5, 7);
  }
  for (int column = 6; column <= 18; ++column) showCreditAt(run, column, creditSlidingRight);
  for (int column = 16; column >= 12; --column) showCreditAt(run, column, creditSlidingLeft);
  run.pacing.waitSecondsOrKey(1);
  endProgram(run);
}

}  // namespace tintwell
