// SPDX-License-Identifier: MIT
#include "convert/colour_codes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/board_terminal.h"

namespace tintwell {
namespace {

const std::string white = "\x1b[0;37m";
const std::string yellowOnBlue = "\x1b[44;1;33m";

std::string translated(ColourCodes codes, const std::string& prefix, const std::string& line) {
  std::string out;
  CodeTranslator(codes, prefix).translate(line, out);
  return out;
}

// The cells a board terminal shows for one output line: the prefix, then the line
// with its codes translated.
std::vector<Cell> shown(ColourCodes codes, const std::string& prefix, const std::string& line) {
  std::vector<Cell> picture = boardPicture(prefix + translated(codes, prefix, line) + "\r\n");
  picture.resize(BoardTerminal::columns);
  return picture;
}

std::string twoDigits(int value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

TEST(ColourCodesTest, EveryPipeCodeColoursTheTextAfterIt) {
  // The entry's colours as attributes: white on the terminal's own black, and
  // yellow on blue.
  const struct {
    std::string prefix;
    std::uint8_t attribute;
  } entries[] = {{white, 0x07}, {yellowOnBlue, 0x1E}};
  for (const auto& entry : entries) {
    for (int value = 0; value < 32; ++value) {
      SCOPED_TRACE(entry.prefix.substr(1) + " |" + twoDigits(value));
      std::uint8_t expected = entry.attribute;
      if (value < 16) expected = static_cast<std::uint8_t>((entry.attribute & 0xF0) | value);
      if (value >= 16)
        expected = static_cast<std::uint8_t>((entry.attribute & 0x0F) | (value - 16) << 4);
      const std::vector<Cell> cells =
          shown(ColourCodes::pipe, entry.prefix, "a|" + twoDigits(value) + "b");
      EXPECT_EQ(cells[0], (Cell{'a', entry.attribute}));
      EXPECT_EQ(cells[1], (Cell{'b', expected}));
      EXPECT_EQ(cells[2].character, ' ');
    }
  }
}

TEST(ColourCodesTest, EveryPcboardCodeIsTheAttributeItSpells) {
  const char* const hex = "0123456789ABCDEF";
  for (int value = 0; value < 256; ++value) {
    const std::string code = std::string("@X") + hex[value >> 4] + hex[value & 15];
    SCOPED_TRACE(code);
    const std::vector<Cell> cells = shown(ColourCodes::pcboard, white, code + "x");
    EXPECT_EQ(cells[0], (Cell{'x', static_cast<std::uint8_t>(value)}));
    EXPECT_EQ(cells[1].character, ' ');
  }
  // Hex digits in either case.
  EXPECT_EQ(shown(ColourCodes::pcboard, white, "@X1fx")[0], (Cell{'x', 0x1F}));
}

TEST(ColourCodesTest, WritesOneSequenceThatSetsTheWholeState) {
  const struct {
    ColourCodes codes;
    std::string prefix;
    std::string line;
    std::string out;
  } cases[] = {
      // Reset, blink, background, bold, foreground, in that order.
      {ColourCodes::pipe, white, "|04x", "\x1b[0;31mx"},
      {ColourCodes::pipe, white, "|14x", "\x1b[0;1;33mx"},
      {ColourCodes::pipe, white, "|17x", "\x1b[0;44;37mx"},
      {ColourCodes::pipe, white, "|01|17x", "\x1b[0;44;34mx"},
      {ColourCodes::pipe, white, "|15|28x", "\x1b[0;5;41;1;37mx"},
      {ColourCodes::pcboard, white, "@X9Fx", "\x1b[0;5;44;1;37mx"},
      {ColourCodes::pcboard, white, "@X07x", "\x1b[0;40;37mx"},
      // A dim colour after a bright one is reset to dim, not left bold.
      {ColourCodes::pipe, white, "|12a|04b", "\x1b[0;1;31ma\x1b[0;31mb"},
      // Codes with nothing between them make one sequence.
      {ColourCodes::pipe, white, "|04|17|25x", "\x1b[0;5;44;31mx"},
      {ColourCodes::pcboard, white, "@X1F@X4Ex", "\x1b[0;41;1;33mx"},
      // At the start and the end of a line; a line that is only a code.
      {ColourCodes::pipe, white, "|02start end|15", "\x1b[0;32mstart end\x1b[0;1;37m"},
      {ColourCodes::pipe, white, "|09", "\x1b[0;1;34m"},
      {ColourCodes::pipe, white, "", ""},
      // A prefix that does not reset first (an entry with a background) would leave
      // bold and blink on in the next line: a line that ends in other colours gives
      // it the prefix's back. Each line starts from the prefix.
      {ColourCodes::pipe, yellowOnBlue, "|04x", "\x1b[0;44;31mx\x1b[0;44;1;33m"},
      {ColourCodes::pipe, yellowOnBlue, "|28x|30",
       "\x1b[0;5;41;1;33mx\x1b[0;5;43;1;33m\x1b[0;44;1;33m"},
      {ColourCodes::pipe, yellowOnBlue, "|04x|14", "\x1b[0;44;31mx\x1b[0;44;1;33m"},
      {ColourCodes::pipe, yellowOnBlue, "|04x|14y", "\x1b[0;44;31mx\x1b[0;44;1;33my"},
      {ColourCodes::pipe, white, "|12x", "\x1b[0;1;31mx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(translated(c.codes, c.prefix, c.line), c.out);
  }
}

TEST(ColourCodesTest, WhatIsNotACodeIsCopiedAsItIs) {
  const struct {
    ColourCodes codes;
    std::string line;
    std::string out;
  } cases[] = {
      {ColourCodes::pipe, "a||b", "a|b"},
      {ColourCodes::pipe, "||04", "|04"},
      {ColourCodes::pipe, "|||04x", "|\x1b[0;31mx"},
      {ColourCodes::pipe, "|7x |99 |32 |-1 | 4", "|7x |99 |32 |-1 | 4"},
      {ColourCodes::pipe, "end|", "end|"},
      {ColourCodes::pipe, "end|0", "end|0"},
      {ColourCodes::pipe, "|9|04x", "|9\x1b[0;31mx"},
      {ColourCodes::pipe, "@X1F", "@X1F"},
      {ColourCodes::pcboard, "@X1 @XG1 @x1F @Y1F @", "@X1 @XG1 @x1F @Y1F @"},
      {ColourCodes::pcboard, "@@X1Fx", "@\x1b[0;44;1;37mx"},
      {ColourCodes::pcboard, "a|04", "a|04"},
      {ColourCodes::none, "|04@X1F", "|04@X1F"},
      // Bytes of any value pass, in code page 437 or in UTF-8.
      {ColourCodes::pipe, std::string("\xDA\xC4|\x01|\xFF", 6),
       std::string("\xDA\xC4|\x01|\xFF", 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(translated(c.codes, white, c.line), c.out);
  }
}

TEST(ColourCodesTest, TellsTheColoursAPrefixLeaves) {
  const struct {
    std::string prefix;
    CodeColours colours;
  } cases[] = {
      {"\x1b[0;31m", {4, -1, false}},
      {"\x1b[0;1;34m", {9, -1, false}},
      {"\x1b[44;31m", {4, 1, false}},
      {"\x1b[5;44;1;37m", {15, 1, true}},
      {"\x1b[1m\x1b[22;36m", {3, -1, false}},
      {"\x1b[0;38;5;1;32m", {2, -1, false}},
      {"\x1b[41;49;39m", {7, -1, false}},
      {"m", {}},
      {"\x1b[31", {}},
      // Escapes that end in "m" but are no control sequence select no colours.
      {"\x1b[0;31m\x1bm", {4, -1, false}},
      {"\x1b[0;31m\x1b(m", {4, -1, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix.substr(1));
    EXPECT_EQ(coloursAfter(c.prefix), c.colours);
  }
}

TEST(ColourCodesTest, CarriesTheColoursInForceAcrossABreak) {
  const struct {
    std::string held;
    std::string piece;
    std::string carry;
  } cases[] = {
      {"", "no colour", ""},
      {"", "a\x1b[0;31mb\x1b[0;44;32mc", "\x1b[0;44;32m"},
      {"\x1b[0;31m", "x\x1b[1my\x1b[44m", "\x1b[0;31m\x1b[1m\x1b[44m"},
      {"\x1b[1m", "\x1b[m", "\x1b[m"},
      {"\x1b[1m", "\x1b[2J\x1b[5A", "\x1b[1m"},
      {"\x1b[1m", "\x1bm\x1b(m", "\x1b[1m"},
      {"\x1b[1m", "a\x1bm", "\x1b[1m"},  // an ESC m is no colour to carry
  };
  for (const auto& c : cases) {
    std::string carry = c.held;
    carryColours(c.piece, carry);
    EXPECT_EQ(carry, c.carry);
  }
}

}  // namespace
}  // namespace tintwell
