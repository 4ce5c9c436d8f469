// SPDX-License-Identifier: MIT
#include "platform/terminal_renderer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/cp437.h"

namespace tintwell {
namespace {

const std::string leftArrow = "\xe2\x86\x90";  // the glyph of ESC

CellGrid blankGrid() {
  return CellGrid{};
}

void put(CellGrid& grid, int row, int column, std::uint8_t character, std::uint8_t attribute) {
  grid[cellIndex(row, column)] = Cell{character, attribute};
}

// Top-left corner: "ABC" in yellow on blue, then "x" and, in magenta on light grey, "y" and ESC.
CellGrid cornerGrid() {
  CellGrid grid = blankGrid();
  put(grid, 1, 1, 'A', 0x1E);
  put(grid, 1, 2, 'B', 0x1E);
  put(grid, 1, 3, 'C', 0x1E);
  put(grid, 2, 1, 'x', 0x1E);
  put(grid, 2, 2, 'y', 0x75);
  put(grid, 2, 3, 0x1B, 0x75);
  return grid;
}

TEST(TerminalRendererTest, WholePictureOnASmallTerminalIsClipped) {
  const TerminalSize twoByThree{2, 3};
  EXPECT_EQ(renderPicture(nullptr, cornerGrid(), true, twoByThree),
            "\x1b[0m\x1b[2J"
            "\x1b[1;1H\x1b[93;44mABC"
            "\x1b[2;1Hx\x1b[35;47my" +
                leftArrow + "\x1b[0m");
}

TEST(TerminalRendererTest, WithoutColourNoColourCodeIsSent) {
  const TerminalSize twoByThree{2, 3};
  EXPECT_EQ(renderPicture(nullptr, cornerGrid(), false, twoByThree),
            "\x1b[0m\x1b[2J\x1b[1;1HABC\x1b[2;1Hxy" + leftArrow);
}

TEST(TerminalRendererTest, NothingIsDrawnBeyondTheEightyByTwentyFivePicture) {
  const CellGrid grid = cornerGrid();
  EXPECT_EQ(renderPicture(nullptr, grid, true, TerminalSize{60, 200}),
            renderPicture(nullptr, grid, true, TerminalSize{25, 80}));
  const std::string whole = renderPicture(nullptr, grid, true, TerminalSize{25, 80});
  EXPECT_NE(whole.find("\x1b[25;1H"), std::string::npos);
  EXPECT_EQ(whole.find("\x1b[26;"), std::string::npos);
}

TEST(TerminalRendererTest, OnlyChangedCellsAreSentWithOneMovePerRun) {
  const CellGrid before = blankGrid();
  CellGrid after = before;
  put(after, 5, 10, 'Q', 0x1E);
  put(after, 5, 11, 'R', 0x1E);
  put(after, 5, 20, 'S', 0x1E);
  put(after, 7, 1, 'T', 0x8E);
  EXPECT_EQ(renderPicture(&before, after, true, TerminalSize{}),
            "\x1b[5;10H\x1b[93;44mQR\x1b[5;20HS\x1b[7;1H\x1b[40;5mT\x1b[0m");
  EXPECT_EQ(renderPicture(&after, after, true, TerminalSize{}), "");
}

TEST(TerminalRendererTest, ColourOnlyChangesAreInvisibleWithoutColour) {
  const CellGrid before = blankGrid();
  CellGrid after = before;
  put(after, 3, 3, ' ', 0x1E);
  EXPECT_EQ(renderPicture(&before, after, false, TerminalSize{}), "");
  EXPECT_EQ(renderPicture(&before, after, true, TerminalSize{}), "\x1b[3;3H\x1b[93;44m \x1b[0m");
}

TEST(TerminalRendererTest, ChangesOutsideASmallTerminalAreNotSent) {
  const CellGrid before = blankGrid();
  CellGrid after = before;
  put(after, 1, 4, 'a', 0x07);
  put(after, 3, 1, 'b', 0x07);
  put(after, 2, 3, 'c', 0x07);
  EXPECT_EQ(renderPicture(&before, after, false, TerminalSize{2, 3}), "\x1b[2;3Hc");
}

TEST(TerminalRendererTest, ColourCodesUseTheAnsiHuesAndBrightForegrounds) {
  const char* foregrounds[] = {"30", "34", "32", "36", "31", "35", "33", "37",
                               "90", "94", "92", "96", "91", "95", "93", "97"};
  const char* backgrounds[] = {"40", "44", "42", "46", "41", "45", "43", "47"};
  for (int foreground = 0; foreground < 16; ++foreground) {
    for (int background = 0; background < 8; ++background) {
      const auto attribute = static_cast<std::uint8_t>(background << 4 | foreground);
      EXPECT_EQ(colourCode(-1, attribute), std::string("\x1b[") + foregrounds[foreground] + ";" +
                                               backgrounds[background] + "m")
          << int(attribute);
    }
  }
  EXPECT_EQ(colourCode(-1, 0x8E), "\x1b[93;40;5m");
}

// From colours in force, a code sets only what changes, in the shortest form.
TEST(TerminalRendererTest, AColourCodeSetsOnlyWhatChanges) {
  struct Case {
    int inForce;
    std::uint8_t attribute;
    const char* code;
  };
  const Case cases[] = {
      {0x1E, 0x1F, "\x1b[97m"},        // the foreground alone
      {0x1E, 0x16, "\x1b[33m"},        // bright to dim: its own code, no bold to undo
      {0x1E, 0x2E, "\x1b[42m"},        // the background alone
      {0x0E, 0x8E, "\x1b[5m"},         // blink on
      {0x8E, 0x0E, "\x1b[25m"},        // blink off
      {0x8E, 0x1F, "\x1b[25;97;44m"},  // all three, blink off first
      {0x07, 0x9F, "\x1b[97;44;5m"},   // all three, blink on last
      {0x70, 0x07, "\x1b[37;40m"},     // foreground and background
  };
  for (const Case& c : cases) EXPECT_EQ(colourCode(c.inForce, c.attribute), c.code) << c.inForce;
}

TEST(TerminalRendererTest, BlinkIsSwitchedOffForTheNextCell) {
  const CellGrid before = blankGrid();
  CellGrid after = before;
  put(after, 1, 1, 'X', 0x8E);
  put(after, 1, 2, 'Y', 0x1E);
  EXPECT_EQ(renderPicture(&before, after, true, TerminalSize{}),
            "\x1b[1;1H\x1b[93;40;5mX\x1b[25;44mY\x1b[0m");
}

TEST(TerminalRendererTest, GlyphsOfCodePage437) {
  struct Case {
    std::uint8_t byte;
    const char* utf8;
  };
  const Case cases[] = {
      {0x00, " "},      {0x01, "\u263a"}, {0x07, "\u2022"}, {0x0A, "\u25d9"},
      {0x1B, "\u2190"}, {0x1F, "\u25bc"}, {'A', "A"},       {0x7F, "\u2302"},
      {0x80, "\u00c7"}, {0xB1, "\u2592"}, {0xB3, "\u2502"}, {0xDB, "\u2588"},
      {0xDC, "\u2584"}, {0xDF, "\u2580"}, {0xE1, "\u00df"}, {0xFF, "\u00a0"},
  };
  for (const Case& c : cases) {
    std::string out;
    appendGlyph(out, c.byte);
    EXPECT_EQ(out, c.utf8) << int(c.byte);
  }
}

TEST(TerminalRendererTest, NoByteMapsToAControlCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    std::string glyph;
    appendGlyph(glyph, static_cast<std::uint8_t>(byte));
    const auto lead = static_cast<unsigned char>(glyph[0]);
    const bool c0 = glyph.size() == 1 && (lead < 0x20 || lead == 0x7F);
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    const bool c1 =
        glyph.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(glyph[1]) < 0xA0;
    EXPECT_FALSE(c0 || c1) << byte;
  }
}

// Whatever the cells hold, the only escapes in the output are the renderer's own:
// with them removed, exactly the glyphs remain.
TEST(TerminalRendererTest, NoRawControlByteFromTheCellsReachesTheTerminal) {
  CellGrid grid{};
  std::string glyphs;
  for (int i = 0; i < screenRows * screenColumns; ++i) {
    grid[i] = Cell{static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i % 7 + 0x10)};
    appendGlyph(glyphs, grid[i].character);
  }
  CellGrid different = grid;  // every cell changes, so every cell is sent
  for (Cell& cell : different) cell.character = static_cast<std::uint8_t>(cell.character + 1);
  const std::regex ownEscapes("\x1b\\[[0-9;]*[HJm]");
  for (bool useColour : {true, false}) {
    SCOPED_TRACE(useColour);
    const std::string whole = renderPicture(nullptr, grid, useColour, TerminalSize{});
    EXPECT_TRUE(std::regex_replace(whole, ownEscapes, "") == glyphs);
    const std::string changes = renderPicture(&different, grid, useColour, TerminalSize{});
    EXPECT_TRUE(std::regex_replace(changes, ownEscapes, "") == glyphs);
  }
}

TEST(TerminalRendererTest, StartAndRestoreSequences) {
  EXPECT_EQ(terminalStartSequence(), "\x1b[?25l\x1b[?7l");
  EXPECT_EQ(terminalRestoreSequence(), "\x1b[0m\x1b[?25h\x1b[?7h\x1b[25;1H\r\n");
  // A terminal's own strings take the place of ANSI's.
  TerminalStrings own;
  own.hideCursor = "<hide>";
  own.showCursor = "<show>";
  own.autowrapOff = "<nowrap>";
  own.autowrapOn = "<wrap>";
  own.resetAttributes = "<reset>";
  own.cursorMoves.assign(screenRows * screenColumns, "");
  own.cursorMoves[cellIndex(screenRows, 1)] = "<to 25,1>";
  EXPECT_EQ(terminalStartSequence(own), "<hide><nowrap>");
  EXPECT_EQ(terminalRestoreSequence(own), "<reset><show><wrap><to 25,1>\r\n");
}

TEST(TerminalRendererTest, PlainTextIsTwentyFiveTrimmedLinesOfGlyphs) {
  CellGrid grid{};
  put(grid, 1, 1, 'H', 0x1E);
  put(grid, 1, 2, 'i', 0x1E);
  put(grid, 1, 3, ' ', 0x1E);
  put(grid, 3, 2, 0x1B, 0x07);
  put(grid, 3, 80, 0xDB, 0x75);
  put(grid, 5, 1, 'z', 0x07);
  put(grid, 5, 2, 0x00, 0x07);  // shows as a space, so it is trailing too
  put(grid, 25, 80, '.', 0x07);
  std::string expected = "Hi\n\n " + leftArrow + std::string(77, ' ') + "\u2588\n\nz\n";
  for (int row = 6; row <= 24; ++row) expected += "\n";
  expected += std::string(79, ' ') + ".\n";
  EXPECT_EQ(plainTextPicture(grid), expected);
}

}  // namespace
}  // namespace tintwell
