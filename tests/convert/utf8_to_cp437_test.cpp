// SPDX-License-Identifier: MIT
#include "convert/utf8_to_cp437.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/cp437_encoding_table.h"

namespace tintwell {
namespace {

struct Converted {
  std::string bytes;
  std::size_t unmapped = 0;
  std::size_t malformed = 0;
};

Converted convert(std::string_view text) {
  Converted result;
  const Cp437Conversion conversion = appendCp437(text, result.bytes);
  EXPECT_EQ(conversion.consumed, text.size());
  result.unmapped = conversion.unmapped;
  result.malformed = conversion.malformed;
  return result;
}

TEST(Utf8ToCp437Test, CharactersBecomeTheirBytes) {
  struct Case {
    const char* rule;
    std::string text;
    std::string bytes;
    std::size_t unmapped = 0;
    std::size_t malformed = 0;
  };
  const Case cases[] = {
      {"ASCII and TAB as they are", "Caf\te ~!", "Caf\te ~!"},
      {"control bytes as they are", "\x1b[0;31m\x01\x1a\x7f", "\x1b[0;31m\x01\x1a\x7f"},
      {"code page 437 letters", "Café José Müller Ñ ÿ", "Caf\x82 Jos\x82 M\x81ller \xa5 \x98"},
      {"box lines", "┌─┐│└┘═╬", "\xda\xc4\xbf\xb3\xc0\xd9\xcd\xce"},
      {"shades and blocks", "░▒▓█", "\xb0\xb1\xb2\xdb"},
      {"no-break space", "\u00a0", "\xff"},
      {"Greek and mathematics", "αß∞≤", "\xe0\xe1\xec\xf3"},
      {"single quotes and prime", "‘’‚′", "''''"},
      {"double quotes and double prime", "“”„″", "\"\"\"\""},
      {"dashes and minus", "–—―−", "----"},
      {"ellipsis", "…", "..."},
      {"bullet and middle dot", "•·", "\xf9\xfa"},
      {"signs spelled out", "™©®€", "TM(C)(R)EUR"},
      {"heavy lines to light ones", "━┃┏┓┗┛┣┫┳┻╋", "\xc4\xb3\xda\xbf\xc0\xd9\xc3\xb4\xc2\xc1\xc5"},
      {"rounded corners to square ones", "╭╮╰╯", "\xda\xbf\xc0\xd9"},
      {"dashed and half lines", "┄┆╴╷", "\xc4\xb3\xc4\xb3"},
      {"mixed weights by shape", "┍┞╀", "\xda\xc3\xc5"},
      {"accented capitals without a form", "ÀÁÂÃÈÊËÌÍÎÏÒÓÔÕÙÚÛÝ", "AAAAEEEIIIIOOOOUUUY"},
      {"full-width forms", "ＡＢＣ１２！～", "ABC12!~"},
      {"glyphs of the control bytes go to the fallback", "☺♥→←▲⌂¶§", "????????", 8},
      {"C1 controls go to the fallback", "\u0085\u009b", "??", 2},
      {"anything else", "日本 😀 Ð", "?? ? ?", 4},
      {"a lone continuation byte", "a\x80z", "a\x80z", 0, 1},
      {"code page 437 text already", "Caf\x82 \xdb\xdb", "Caf\x82 \xdb\xdb", 0, 3},
      {"a lead byte without its continuation", "\xc3z", "\xc3z", 0, 1},
      {"a three-byte sequence broken after two", "\xe2\x82z", "\xe2\x82z", 0, 2},
      {"overlong NUL", "\xc0\x80", "\xc0\x80", 0, 2},
      {"overlong slash", "\xe0\x80\xaf", "\xe0\x80\xaf", 0, 3},
      {"surrogate", "\xed\xa0\x80", "\xed\xa0\x80", 0, 3},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\xf4\x90\x80\x80", 0, 4},
      {"bytes that lead nothing", "\xf5\xff", "\xf5\xff", 0, 2},
      {"a sequence cut by the end", "ab\xe2\x94", "ab\xe2\x94", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Converted result = convert(c.text);
    EXPECT_EQ(result.bytes, c.bytes);
    EXPECT_EQ(result.unmapped, c.unmapped);
    EXPECT_EQ(result.malformed, c.malformed);
    // The way for lines in a file block, after 60 bytes of ASCII (so that a
    // character meets the end of its 64 bytes) and with the padding after it.
    for (const std::string& lead : {std::string(), std::string(60, 'a')}) {
      std::string padded = lead + c.text + std::string(cp437PaddingRead, '\xE2');
      std::string out(cp437Capacity(padded.size()) + cp437PaddingWritten, '\0');
      const Cp437Conversion fast =
          convertPaddedToCp437({padded.data(), lead.size() + c.text.size()}, out.data());
      EXPECT_EQ(out.substr(0, fast.written), lead + c.bytes);
      EXPECT_EQ(fast.unmapped, c.unmapped);
      EXPECT_EQ(fast.malformed, c.malformed);
      EXPECT_EQ(fast.ascii, !hasNonAscii(c.text));
    }
  }
}

// A sequence that a block end cuts is left for the next call, which completes it.
TEST(Utf8ToCp437Test, SequenceCutByTheEndOfAPieceWaitsForTheRest) {
  const std::string text = "x┌─é😀y";
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    SCOPED_TRACE(cut);
    std::string out;
    const Cp437Conversion first = appendCp437(text.substr(0, cut), out, true);
    const std::string rest = text.substr(first.consumed);
    const Cp437Conversion second = appendCp437(rest, out);
    EXPECT_EQ(out, "x\xda\xc4\x82?y");
    EXPECT_EQ(first.malformed + second.malformed, 0u);
    EXPECT_EQ(first.unmapped + second.unmapped, 1u);
  }
}

// The generated table keeps its promises, whatever the script becomes.
TEST(Utf8ToCp437Test, TableIsOrderedAndHasNoControlBytes) {
  for (std::size_t i = 0; i < cp437Forms.size(); ++i) {
    const Cp437Form& form = cp437Forms[i];
    SCOPED_TRACE(static_cast<unsigned>(form.codePoint));
    EXPECT_GE(form.codePoint, 0x80u);
    if (i > 0) {
      EXPECT_LT(cp437Forms[i - 1].codePoint, form.codePoint);
    }
    ASSERT_GE(form.size, 1);
    ASSERT_LE(form.size, 3);
    for (int b = 0; b < form.size; ++b) {
      const auto byte = static_cast<unsigned char>(form.bytes[b]);
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F);
    }
  }
}

TEST(Utf8ToCp437Test, TellsLinesWithBytesAboveAscii) {
  EXPECT_FALSE(hasNonAscii(""));
  EXPECT_FALSE(hasNonAscii("plain text of some length\t\x1b[0m\x7f"));
  EXPECT_TRUE(hasNonAscii("plain text of some length \x80"));
  EXPECT_TRUE(hasNonAscii("\xff plain"));
}

}  // namespace
}  // namespace tintwell
