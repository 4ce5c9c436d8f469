// SPDX-License-Identifier: MIT
#include "screens/closing_screen.h"

#include <string>
#include <string_view>

#include "console/pacing.h"
#include "console/text_console.h"

namespace tintwell {
namespace {

// Prints the thanks, then animates a credit by printing it again and again on one row at shifting
// columns, with a pause after each step. Each print covers what the last one left behind. The bars
// behind it are drawn only in colour.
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

void showCreditAt(TextConsole& console, Pacing& pacing, int column, std::string_view credit) {
  console.locate(creditRow, column);
  console.printLine(credit);
  pacing.pauseTenth();
}

}  // namespace

void showClosingScreen(TextConsole& console, Pacing& pacing, bool colour) {
  if (colour) console.setColour(14, 1);
  console.printLine("");
  console.tabTo(25);
  console.printLine(thankYouLine);
  pacing.waitSecondsOrKey(1);
  if (colour) {
    console.setColour(14, 7);
    drawBars(console);
    console.setColour(5, 7);
  }
  // The credit's leading space wipes the first letter of the step before, one column to the left.
  for (int column = 6; column <= 18; ++column)
    showCreditAt(console, pacing, column, creditSlidingRight);
  // The turn goes from column 18 to 16, two columns at once, which is why this credit ends in two
  // spaces.
  for (int column = 16; column >= 12; --column)
    showCreditAt(console, pacing, column, creditSlidingLeft);
  pacing.waitSecondsOrKey(1);
}

}  // namespace tintwell
