// SPDX-License-Identifier: MIT
#include "console/text_console.h"

#include <gtest/gtest.h>

#include <string>

#include "core/invariant.h"
#include "support/fake_platform.h"

namespace tintwell {
namespace {

using testing::FakeDisplay;

// Distinct letters, so that a misplaced byte shows.
std::string letters(int length) {
  std::string text;
  // The letters repeat after 26, so the 21st is 'u', which the tests below look for in column 80.
  for (int i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

std::string rowText(const TextConsole& console, int row) {
  std::string text;
  // Takes in all 80 columns, blanks included, so column c is at index c - 1 of the result.
  for (int column = 1; column <= screenColumns; ++column)
    text += static_cast<char>(console.cellAt(row, column).character);
  return text;
}

class TextConsoleTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, and the console is constructed on the
  // display, so the display has to come first.
  FakeDisplay display;
  TextConsole console{display};
};

TEST_F(TextConsoleTest, StartsBlankInLightGreyOnBlackAtTheTopLeft) {
  for (const Cell& cell : console.cells()) EXPECT_EQ(cell, (Cell{' ', 0x07}));
  EXPECT_EQ(console.cursorRow(), 1);
  EXPECT_EQ(console.cursorColumn(), 1);
  EXPECT_EQ(console.currentAttribute(), 0x07);
}

TEST_F(TextConsoleTest, ItemsThatDoNotFitStartOnTheNextRow) {
  struct Case {
    const char* what;
    int row, column, length;
    bool asLine;
    int firstRow, firstColumn;  // where the item's first byte lands
    int endRow, endColumn;      // the cursor afterwards
  };
  // An item fits if its last byte lands in column 80 or before. From column 60, 21 bytes end
  // exactly there and leave the cursor at 81, a pending wrap; 22 would need column 81, so the
  // whole item moves to row 8 and ends at column 23. From column 1 moving would gain nothing, so
  // 100 bytes fill row 5 and put 20 on row 6.
  const Case cases[] = {
      {"80 bytes as a line end one row down", 19, 1, 80, true, 19, 1, 20, 1},
      {"21 bytes at column 60 fit", 7, 60, 21, false, 7, 60, 7, 81},
      {"22 bytes at column 60 move down", 7, 60, 22, false, 8, 1, 8, 23},
      {"100 bytes at column 1 wrap", 5, 1, 100, false, 5, 1, 6, 21},
      {"a long item at column 2 moves down first", 3, 2, 90, false, 4, 1, 5, 11},
      {"one byte in the last column", 2, 80, 1, false, 2, 80, 2, 81},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new console for each case keeps text and cursor from one case out of the next.
    TextConsole fresh(display);
    fresh.locate(c.row, c.column);
    const std::string text = letters(c.length);
    if (c.asLine)
      fresh.printLine(text);
    else
      fresh.printText(text);
    EXPECT_EQ(fresh.cellAt(c.firstRow, c.firstColumn).character, 'a');
    EXPECT_EQ(fresh.cursorRow(), c.endRow);
    EXPECT_EQ(fresh.cursorColumn(), c.endColumn);
  }
}

TEST_F(TextConsoleTest, PendingWrapHappensOnlyWhenTheNextByteComes) {
  console.locate(10, 60);
  console.printText(letters(21));
  console.printText("");  // an empty item never moves the cursor
  EXPECT_EQ(console.cursorRow(), 10);
  EXPECT_EQ(console.cursorColumn(), 81);
  // This byte carries out the wrap: the cursor goes from column 81 of row 10 to column 1 of row 11
  // before it is written, and the 21st letter stays in column 80.
  console.printText("Z");
  EXPECT_EQ(console.cellAt(11, 1).character, 'Z');
  EXPECT_EQ(console.cellAt(10, 80).character, 'u');

  console.locate(12, 60);
  console.printText(letters(21));
  console.printLine("");  // a bare line end after column 80 goes down one row, not two
  EXPECT_EQ(console.cursorRow(), 13);
  EXPECT_EQ(console.cursorColumn(), 1);
}

TEST_F(TextConsoleTest, LineEndAtTheBottomScrollsRowsOneToTwentyFourOnly) {
  // Marks row 1 with 'A' up to row 25 with 'Y', so each row can be recognised after it has moved.
  for (int row = 1; row <= 25; ++row) {
    console.locate(row, 1);
    console.printText(std::string(1, static_cast<char>('A' + row - 1)));
  }
  // The colours change only after the rows are filled, so the row that scrolling adds, in 0x1E,
  // can be told from the older 0x07 cells.
  console.setColour(14, 1);
  console.locate(24, 5);
  console.printLine("");
  EXPECT_EQ(console.cursorRow(), 24);
  EXPECT_EQ(console.cursorColumn(), 1);
  EXPECT_EQ(console.cellAt(1, 1).character, 'B');
  // 'X' began on row 24. Finding it on row 23, with 'Y' still on row 25, shows that the bottom row
  // takes no part in the scroll.
  EXPECT_EQ(console.cellAt(23, 1).character, 'X');
  for (int column = 1; column <= 80; ++column)
    EXPECT_EQ(console.cellAt(24, column), (Cell{' ', 0x1E})) << column;
  EXPECT_EQ(console.cellAt(25, 1), (Cell{'Y', 0x07}));

  // From row 25 a line end also scrolls the region and lands on row 24.
  console.locate(25, 3);
  // The byte is written on row 25 before the line end scrolls the rows above it, so it stays put
  // while row 1 goes from 'B' to 'C'.
  console.printLine("z");
  EXPECT_EQ(console.cellAt(25, 3).character, 'z');
  EXPECT_EQ(console.cellAt(1, 1).character, 'C');
  EXPECT_EQ(console.cursorRow(), 24);
}

TEST_F(TextConsoleTest, TextWrappingOffRowTwentyFiveContinuesOnRowTwentyFour) {
  console.locate(25, 75);
  console.printText("12345678");  // fits by the fit test only from column 1: moves first
  // Eight bytes from column 75 would reach column 82, so the line ends before the first is
  // written. A line end on row 25 leads to row 24, which leaves row 25 blank.
  EXPECT_EQ(console.cellAt(24, 1).character, '1');
  EXPECT_EQ(rowText(console, 25), std::string(80, ' '));
}

TEST_F(TextConsoleTest, ControlBytesMoveTheCursor) {
  struct Case {
    const char* what;
    int row, column;
    char byte;
    int endRow, endColumn;
  };
  // Tab stops are columns 1, 9, 17 and so on, eight apart; the one after 73 is 81, so a tab from
  // 74 ends in the pending column. The four arrow bytes never scroll: a move that would leave rows
  // 1 to 24 does nothing, and on row 25 up and down have no effect, nor do left from column 1 and
  // right from column 80.
  const Case cases[] = {
      {"bell stays", 5, 7, 7, 5, 7},
      {"tab to the next stop", 5, 1, 9, 5, 9},
      {"tab on a stop still writes", 5, 9, 9, 5, 17},
      {"tab from 74 reaches the pending column", 5, 74, 9, 5, 81},
      {"LF is a line end", 5, 7, 10, 6, 1},
      {"CR is a line end", 5, 7, 13, 6, 1},
      {"11 goes home", 5, 7, 11, 1, 1},
      {"right", 5, 7, 28, 5, 8},
      {"right from 80 to the next row", 5, 80, 28, 6, 1},
      {"right from 80 on row 24 stays", 24, 80, 28, 24, 80},
      {"right from 80 on row 25 stays", 25, 80, 28, 25, 80},
      {"left", 5, 7, 29, 5, 6},
      {"left from 1 to the row above", 5, 1, 29, 4, 80},
      {"left from 1 on row 1 stays", 1, 1, 29, 1, 1},
      {"left from 1 on row 25 stays", 25, 1, 29, 25, 1},
      {"up", 5, 7, 30, 4, 7},
      {"up on row 1 stays", 1, 7, 30, 1, 7},
      {"up on row 25 stays", 25, 7, 30, 25, 7},
      {"down", 5, 7, 31, 6, 7},
      {"down on row 24 stays", 24, 7, 31, 24, 7},
      {"down on row 25 stays", 25, 7, 31, 25, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextConsole fresh(display);
    fresh.locate(c.row, c.column);
    fresh.printText(std::string(1, c.byte));
    EXPECT_EQ(fresh.cursorRow(), c.endRow);
    EXPECT_EQ(fresh.cursorColumn(), c.endColumn);
  }
}

// An item written from column 1 skips the fit test, so its control bytes can meet the
// pending column; a separate item there would end the line by the fit test first.
TEST_F(TextConsoleTest, ControlBytesFromThePendingColumn) {
  struct Case {
    char byte;
    int endRow, endColumn;
  };
  // Left and up act on column 81 as it stands, giving column 80 of the same row and column 81 of
  // the row above. Tab first carries out the wrap and then goes from column 1 of row 4 to column
  // 9. A carriage return goes down one row, not two.
  const Case cases[] = {{28, 4, 1}, {29, 3, 80}, {30, 2, 81}, {9, 4, 9}, {'\x0d', 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    TextConsole fresh(display);
    fresh.locate(3, 1);
    // The byte has to be part of the same item as the 80 letters, which fill the row and leave the
    // cursor at column 81 when it comes.
    fresh.printText(letters(80) + c.byte);
    EXPECT_EQ(fresh.cursorRow(), c.endRow);
    EXPECT_EQ(fresh.cursorColumn(), c.endColumn);
  }
  TextConsole fresh(display);
  fresh.locate(3, 81 - 1);
  fresh.printText("x");
  fresh.printText("\x1c");  // fit test: a line end, then one column right
  EXPECT_EQ(fresh.cursorRow(), 4);
  EXPECT_EQ(fresh.cursorColumn(), 2);
}

TEST_F(TextConsoleTest, BellRingsTheDisplayAndTabBlanksInTheCurrentColours) {
  console.setColour(10, 1);
  console.locate(2, 3);
  // The bell takes no column, so the tab starts at column 3 and writes six spaces, up to the stop
  // at 9 where the X lands. Attribute 0x1A is background 1 times 16 plus foreground 10.
  console.printText("\a\tX");
  EXPECT_EQ(display.bells, 1);
  for (int column = 3; column <= 8; ++column)
    EXPECT_EQ(console.cellAt(2, column), (Cell{' ', 0x1A})) << column;
  EXPECT_EQ(console.cellAt(2, 9), (Cell{'X', 0x1A}));
}

TEST_F(TextConsoleTest, HomeKeepsTheScreenAndFormFeedClearsIt) {
  // A hex escape in a literal takes in every hex digit after it, so the letter that follows must
  // not be one of A to F; K and the Y below end the escape.
  console.printText("keep\x0bK");
  EXPECT_EQ(rowText(console, 1).substr(0, 4), "Keep");
  console.setColour(14, 1);
  console.locate(25, 1);
  // The form feed also clears row 25, which scrolling leaves alone, and sends the cursor home, so
  // the Y lands in row 1, column 1.
  console.printText("row 25\x0cY");
  EXPECT_EQ(console.cellAt(1, 1), (Cell{'Y', 0x1E}));
  EXPECT_EQ(console.cellAt(25, 1), (Cell{' ', 0x1E}));
}

TEST_F(TextConsoleTest, OtherLowBytesAreStoredAsGlyphs) {
  // Built from a list of characters because a plain literal would end at the zero byte. Backspace,
  // escape and delete are in the list to show that they have no effect as controls.
  const std::string lowBytes = {'\x00', '\x01', '\x08', '\x0e', '\x1b', '\x7f'};
  console.printText(lowBytes);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(console.cellAt(1, i + 1).character, static_cast<std::uint8_t>(lowBytes[i]));
  EXPECT_EQ(console.cursorColumn(), 7);
}

TEST_F(TextConsoleTest, NumberItemsHaveASignPlaceAndATrailingSpace) {
  struct Case {
    std::int16_t value;
    const char* shown;
  };
  // The place before the digits holds a space or the minus sign. -32768 is included because its
  // positive counterpart does not fit in 16 bits.
  const Case cases[] = {
      {53, " 53 "}, {-7, "-7 "}, {0, " 0 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    TextConsole fresh(display);
    fresh.locate(8, 20);
    fresh.printIntegerLine(c.value);
    const std::string shown(c.shown);
    // Index 19 is column 20, where the item starts. One column more than the item is compared, to
    // show that nothing was written after its trailing space.
    EXPECT_EQ(rowText(fresh, 8).substr(19, shown.size() + 1), shown + " ");
    EXPECT_EQ(fresh.cursorRow(), 9);
    EXPECT_EQ(fresh.cursorColumn(), 1);
  }
}

TEST_F(TextConsoleTest, ErrorNumberShowsTwoSpacesBeforeTheDigits) {
  console.locate(8, 7);
  console.printText("Error Number ");
  console.printIntegerLine(76);
  // The text fills columns 7 to 19 and its last byte is the first of the two spaces; the second is
  // the sign place of 76, in column 20.
  EXPECT_EQ(rowText(console, 8).substr(6, 18), "Error Number  76  ");
  EXPECT_EQ(console.cursorRow(), 9);
}

TEST_F(TextConsoleTest, ANumberItemIsFitAsAWhole) {
  console.locate(4, 78);  // three columns left; " 53 " needs four
  console.printIntegerLine(53);
  EXPECT_EQ(rowText(console, 5).substr(0, 4), " 53 ");
  EXPECT_EQ(console.cellAt(4, 78).character, ' ');
  EXPECT_EQ(console.cursorRow(), 6);
}

TEST_F(TextConsoleTest, TabToWritesSpacesUpToTheTarget) {
  struct Case {
    const char* what;
    int column, target;
    int endRow, endColumn;
  };
  // Only targets above 80 are reduced: 105 becomes 25 and 160 becomes 0, which then counts as 1,
  // while 80 itself stays 80. A target left of the cursor is reached on the next row, so -3 counts
  // as 1 and, from column 5, gives row 11, column 1.
  const Case cases[] = {
      {"25 from column 1", 1, 25, 10, 25},
      {"25 from column 30 ends the line first", 30, 25, 11, 25},
      {"25 at 25 writes nothing", 25, 25, 10, 25},
      {"above 80 counts modulo 80", 1, 105, 10, 25},
      {"a multiple of 80 counts as 1", 1, 160, 10, 1},
      {"below 1 counts as 1", 5, -3, 11, 1},
      {"80 from column 1", 1, 80, 10, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextConsole fresh(display);
    fresh.locate(10, c.column);
    fresh.tabTo(c.target);
    EXPECT_EQ(fresh.cursorRow(), c.endRow);
    EXPECT_EQ(fresh.cursorColumn(), c.endColumn);
  }
}

TEST_F(TextConsoleTest, TabToFromThePendingColumnEndsTheLine) {
  console.locate(10, 60);
  console.printText(letters(21));
  console.setColour(14, 1);
  // The cursor waits at column 81, to the right of the target, so the line ends and four spaces go
  // into columns 1 to 4 of row 11.
  console.tabTo(5);
  EXPECT_EQ(console.cursorRow(), 11);
  EXPECT_EQ(console.cursorColumn(), 5);
  EXPECT_EQ(console.cellAt(11, 4), (Cell{' ', 0x1E}));
  EXPECT_EQ(console.cellAt(11, 5), (Cell{' ', 0x07}));  // the target itself is not written
}

TEST_F(TextConsoleTest, SetColourGivesTheAttribute) {
  struct Case {
    int foreground, background;
    std::uint8_t attribute;
  };
  // The low four bits of the foreground go at the bottom, the low three of the background above
  // them, and foreground 16 and up sets the top bit. So 30 on 0 is 0x80 + 0x0E = 0x8E, and
  // background 9 keeps only 1, which gives 0x17 with foreground 7.
  const Case cases[] = {{14, 1, 0x1E}, {13, 1, 0x1D}, {10, 1, 0x1A}, {11, 1, 0x1B},  {14, 7, 0x7E},
                        {5, 7, 0x75},  {30, 0, 0x8E}, {7, 9, 0x17},  {31, 15, 0xFF}, {0, 0, 0x00}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.foreground << " on " << c.background);
    console.setColour(c.foreground, c.background);
    EXPECT_EQ(console.currentAttribute(), c.attribute);
    console.printText("x");
    // The cases share one console, so each x lands one column further right, and the cell just
    // written is the one before the cursor.
    EXPECT_EQ(console.cellAt(console.cursorRow(), console.cursorColumn() - 1).attribute,
              c.attribute);
  }
}

TEST_F(TextConsoleTest, ClearScreenBlanksEveryRowInTheCurrentColours) {
  // Writing in the last cell leaves the cursor at the pending column, so the clear must also drop
  // a wrap that was still to come.
  console.locate(25, 80);
  console.printText("x");
  console.setColour(14, 1);
  console.clearScreen();
  for (const Cell& cell : console.cells()) EXPECT_EQ(cell, (Cell{' ', 0x1E}));
  EXPECT_EQ(console.cursorRow(), 1);
  EXPECT_EQ(console.cursorColumn(), 1);
}

TEST_F(TextConsoleTest, OutOfRangeArgumentsAreTheProgramsFaultAndChangeNothing) {
  console.locate(25, 80);
  EXPECT_EQ(console.cursorRow(), 25);
  // A place and colours unlike the defaults, so that a refused call that reset or partly changed
  // them would be noticed.
  console.locate(3, 4);
  console.setColour(13, 1);
  const auto expectRefused = [&](auto call) {
    try {
      call();
      // Records the failure without leaving the function, so the state is still checked below. An
      // exception of another type is not caught and fails the test.
      ADD_FAILURE() << "no failure raised";
    } catch (const InvariantBroken&) {
    }
    EXPECT_EQ(console.cursorRow(), 3);
    EXPECT_EQ(console.cursorColumn(), 4);
    EXPECT_EQ(console.foreground(), 13);
    EXPECT_EQ(console.background(), 1);
  };
  // Rows run from 1 to 25 and columns from 1 to 80. Column 81 is reached by writing, but locate()
  // refuses it.
  const int badPlaces[][2] = {{0, 1}, {26, 1}, {1, 0}, {1, 81}, {-1, -1}};
  for (const auto& place : badPlaces) expectRefused([&] { console.locate(place[0], place[1]); });
  // Foreground runs from 0 to 31 and background from 0 to 15. In {1, 16} only the background is
  // bad, yet the foreground must stay 13, so neither may be stored before both are checked.
  const int badColours[][2] = {{32, 1}, {1, 16}, {-1, 0}, {0, -1}};
  for (const auto& colours : badColours)
    expectRefused([&] { console.setColour(colours[0], colours[1]); });
}

TEST_F(TextConsoleTest, PresentHandsThePictureToTheDisplay) {
  console.printText("shown");
  console.present();
  // Exactly one, so printing alone hands nothing to the display; the picture goes over when
  // present() is called.
  EXPECT_EQ(display.showCount, 1);
  EXPECT_EQ(display.shown, console.cells());
}

// A quiet run's display: nothing handed to it is seen, so nothing is drawn.
TEST(TextConsoleUnseenTest, AConsoleOnADisplayThatShowsNoPictureDrawsNothing) {
  struct Unseen : FakeDisplay {
    bool showsPicture() const override { return false; }
  } display;
  TextConsole console(display);
  console.setColour(14, 1);
  console.printLine("Creating NEWS.ANS");
  console.tabTo(40);
  console.printIntegerLine(42);
  console.present();
  // The grid still equals a value-initialised one after text, a tab and a number, and present()
  // did not reach the display either.
  EXPECT_EQ(console.cells(), CellGrid{});
  EXPECT_EQ(display.showCount, 0);
  // Placing the cursor still works without a picture, so a program that reads its position back
  // gets the place it set.
  console.locate(3, 7);
  EXPECT_EQ(console.cursorRow(), 3);
  EXPECT_EQ(console.cursorColumn(), 7);
}

}  // namespace
}  // namespace tintwell
