// SPDX-License-Identifier: MIT
#include "convert/utf8_to_cp437.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/block_scan.h"
#include "convert/cp437_encoding_table.h"
#include "core/utf8.h"

namespace tintwell {
namespace {

// Converts UTF-8 text to code page 437 and checks the bytes and the counts of what had no form or
// was malformed. The plain conversion, gathered in this struct, is held to written-out
// expectations; its result is then the measure for the two faster ways that work on padded blocks,
// run with each scan the machine has and at 64 offsets. Further tests tell UTF-8 from code page
// 437 text, check the order of the generated tables, and try the searches for high bytes and for
// the 0x1A that ends a text.
struct Converted {
  std::string bytes;
  std::size_t unmapped = 0;
  std::size_t malformed = 0;
  char32_t firstUnmapped = 0;
};

Converted convert(std::string_view text) {
  Converted result;
  const Cp437Conversion conversion = appendCp437(text, result.bytes);
  result.unmapped = conversion.unmapped;
  result.malformed = conversion.malformed;
  result.firstUnmapped = conversion.firstUnmapped;
  return result;
}

// The scans this machine runs: each has a walk of its own.
std::vector<BlockScan> runnableScans() {
  std::vector<BlockScan> scans;
  // A scan the machine cannot run is left out and not failed, so how much is covered depends on
  // where the tests run.
  for (BlockScan scan : allBlockScans)
    if (blockScanRuns(scan)) scans.push_back(scan);
  return scans;
}

// ASCII before a text, of every length that puts it at another place in the 64
// bytes the walks look at together.
std::vector<std::string> leadsOfEveryOffset() {
  std::vector<std::string> leads;
  for (std::size_t size = 0; size < 64; ++size) leads.emplace_back(size, 'a');
  return leads;
}

// The way that finds a line's end as it converts the line gives what the careful
// way gives for the bytes before the first NUL, LF, CR or 0x1A, and stops there;
// with no line end before the block's end, or in reach, it finds none. By every
// scan, the line at every offset.
void expectLineWayAgrees(std::string_view text) {
  // The added line end means that a stop is always found, even for a text without one, so the
  // search below never gives npos. A text with its own 0x1A stops there instead.
  const std::string line = std::string(text) + "\r\n";
  // The length of 4 is needed because the set begins with NUL: without it the view would end at
  // once and hold no characters.
  const std::size_t stop = line.find_first_of(std::string_view("\0\n\r\x1a", 4));
  const Converted careful = convert(line.substr(0, stop));
  for (BlockScan scan : runnableScans()) {
    for (const std::string& lead : leadsOfEveryOffset()) {
      SCOPED_TRACE(std::string(blockScanName(scan)) + " after " + std::to_string(lead.size()));
      const std::string block = lead + line;
      // 0xE2 leads a three-byte character. If padding were taken for text it would change the
      // bytes or the malformed count, and the comparison would show it.
      const std::string padded = block + std::string(cp437PaddingRead, '\xE2');
      // The buffer is sized from the padded length, plus the room that the conversion may write
      // past its result, so only the first `written` bytes of it mean anything.
      std::string out(cp437Capacity(padded.size()) + cp437PaddingWritten, '\0');
      const char* const end = padded.data() + block.size();
      // The arguments give the start, the block's end, how far the search may reach from the
      // start, the output and the scan. Here the reach is the whole block, so the stop must be
      // found.
      const Cp437Line found =
          convertPaddedLineToCp437(padded.data(), end, block.size(), out.data(), scan);
      // The lead is only the letter a, so the first stop in the block is the text's own, moved on
      // by the lead's length.
      ASSERT_EQ(found.stop, padded.data() + lead.size() + stop);
      EXPECT_EQ(out.substr(0, found.conversion.written), lead + careful.bytes);
      EXPECT_EQ(found.conversion.unmapped, careful.unmapped);
      EXPECT_EQ(found.conversion.firstUnmapped, careful.firstUnmapped);
      EXPECT_EQ(found.conversion.malformed, careful.malformed);
      // Now the block ends just before the stop byte. That byte is still in memory right behind
      // the end, and it must not be taken for a line end of this block.
      const std::size_t length = lead.size() + stop;
      EXPECT_EQ(
          convertPaddedLineToCp437(padded.data(), padded.data() + length, length, out.data(), scan)
              .stop,
          nullptr);
      // Here the block goes on past the stop but the reach ends one byte short of it. Without the
      // check, a length of 0 would wrap to the largest size; that happens when the lead is empty
      // and the text begins with a stop.
      if (length > 0) {
        EXPECT_EQ(convertPaddedLineToCp437(padded.data(), end, length - 1, out.data(), scan).stop,
                  nullptr);
      }
    }
  }
}

// The way for lines in a file block gives what the careful way gives, by every
// scan, the text at every offset (so that each character meets the end of its 64
// bytes) and with the padding after it.
void expectPaddedWayAgrees(std::string_view text) {
  // The careful result is made once, without the lead, and the lead is expected in front of it
  // unchanged. A text given here must therefore not begin with a combining mark: the mark would
  // meet the last letter of the lead, and the two results would differ.
  const Converted careful = convert(text);
  for (BlockScan scan : runnableScans()) {
    for (const std::string& lead : leadsOfEveryOffset()) {
      SCOPED_TRACE(std::string(blockScanName(scan)) + " after " + std::to_string(lead.size()));
      std::string padded = lead + std::string(text) + std::string(cp437PaddingRead, '\xE2');
      // The output has room for the padding too, so that writing beyond the result stays inside
      // the string. The checks look only at the written part.
      std::string out(cp437Capacity(padded.size()) + cp437PaddingWritten, '\0');
      const Cp437Conversion fast =
          convertPaddedToCp437({padded.data(), lead.size() + text.size()}, out.data(), scan);
      EXPECT_EQ(out.substr(0, fast.written), lead + careful.bytes);
      EXPECT_EQ(fast.unmapped, careful.unmapped);
      EXPECT_EQ(fast.firstUnmapped, careful.firstUnmapped);
      EXPECT_EQ(fast.malformed, careful.malformed);
      // The lead is ASCII and the padding is not part of the text, so this flag depends on the
      // text alone.
      EXPECT_EQ(fast.ascii, !hasNonAscii(text));
    }
  }
  expectLineWayAgrees(text);
}

std::string repeated(std::string_view text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

TEST(Utf8ToCp437Test, CharactersBecomeTheirBytes) {
  struct Case {
    const char* rule;
    std::string text;
    std::string bytes;
    // Counts characters: the text of two ideographs, a space and an emoji gives 3, however many
    // bytes each takes.
    std::size_t unmapped = 0;
    // Counts bytes, not sequences: a surrogate written in three bytes gives 3.
    std::size_t malformed = 0;
  };
  // A character without a form becomes one '?', while malformed bytes are kept as they came. That
  // is why text already in code page 437 passes through unchanged, with its high bytes counted as
  // malformed. A combining mark is joined to the letter before it if the pair has a form, and is
  // otherwise dropped without being counted.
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
      {"ellipsis", "…", "..."},
      {"bullet and middle dot", "•·", "\xf9\xfa"},
      {"signs spelled out", "™©®€", "TM(C)(R)EUR"},
      {"heavy lines to light ones", "━┃┏┓┗┛┣┫┳┻╋", "\xc4\xb3\xda\xbf\xc0\xd9\xc3\xb4\xc2\xc1\xc5"},
      {"rounded corners to square ones", "╭╮╰╯", "\xda\xbf\xc0\xd9"},
      {"dashed and half lines", "┄┆╴╷", "\xc4\xb3\xc4\xb3"},
      {"mixed weights by shape", "┍┞╀", "\xda\xc3\xc5"},
      {"accented capitals without a form", "ÀÁÂÃÈÊËÌÍÎÏÒÓÔÕÙÚÛÝ", "AAAAEEEIIIIOOOOUUUY"},
      {"full-width forms", "ＡＢＣ１２！～", "ABC12!~"},
      {"every space separator", "a\u2002b\u2003c\u2009d\u200ae\u202ff\u205fg\u3000h",
       "a b c d e f g h"},
      {"hyphens, dashes and minus", "\u2010\u2011\u2012\u2013\u2014\u2015\u2212", "-------"},
      {"format characters and variation selectors dropped",
       "so\u00adft\u200bhy\u200cph\u200de\u2060n\ufe0f\ufe00s\ufeffe", "softhyphense"},
      {"a mark composed with its letter", "Cafe\u0301 nai\u0308ve A\u030a n\u0303",
       "Caf\x82 na\x8bve \x8f \xa4"},
      {"a mark that composes into no form dropped", "x\u0301 o\u0328 \u0301a", "x o a"},
      {"a second mark dropped after the first composed", "e\u0301\u0301", "\x82"},
      {"a mark after a letter with a plain form", "A\u0306 \u00c5\u0301", "A \x8f"},
      {"symbols whose glyphs are control positions", "→←★¾‹›§¶", "-><-*3/4<>SP"},
      {"ligatures, super- and subscripts, fractions", "ﬁ ﬃ ¹³ ₂ ⅓", "fi ffi 13 2 1/3"},
      {"glyphs of other control bytes go to the fallback", "☺♥▲⌂", "????", 4},
      {"C1 controls go to the fallback", "\u0085\u009b", "??", 2},
      {"anything else", "日本 😀", "?? ?", 3},
      {"mathematical letters", "𝐀𝑧", "Az"},
      {"tags dropped", "a\U000E0041b", "ab"},
      {"a lone continuation byte", "a\x80z", "a\x80z", 0, 1},
      {"code page 437 text already", "Caf\x82 \xdb\xdb", "Caf\x82 \xdb\xdb", 0, 3},
      {"a lead byte without its continuation", "\xc3z", "\xc3z", 0, 1},
      {"a three-byte sequence broken after two", "\xe2\x82z", "\xe2\x82z", 0, 2},
      {"overlong NUL", "\xc0\x80", "\xc0\x80", 0, 2},
      {"overlong slash", "\xe0\x80\xaf", "\xe0\x80\xaf", 0, 3},
      {"overlong letter of three bytes", "\xe0\x83\xa9", "\xe0\x83\xa9", 0, 3},
      {"surrogate", "\xed\xa0\x80", "\xed\xa0\x80", 0, 3},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\xf4\x90\x80\x80", 0, 4},
      {"bytes that lead nothing", "\xf5\xff", "\xf5\xff", 0, 2},
      {"a sequence cut by the end", "ab\xe2\x94", "ab\xe2\x94", 0, 2},
      {"a mark after a byte that is not UTF-8", "\x82\u0301", "\x82", 0, 1},
      {"two- and three-byte characters on past 64 bytes", repeated("é─", 40),
       repeated("\x82\xc4", 40)},
      {"a broken sequence among them", repeated("é", 40) + "\xe2\x94z" + repeated("─", 9),
       repeated("\x82", 40) + "\xe2\x94z" + repeated("\xc4", 9), 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Converted result = convert(c.text);
    EXPECT_EQ(result.bytes, c.bytes);
    EXPECT_EQ(result.unmapped, c.unmapped);
    EXPECT_EQ(result.malformed, c.malformed);
    // Each rule is also run through the faster ways, so a new case here covers them too.
    expectPaddedWayAgrees(c.text);
  }
}

// The code page 437 bytes of the letters the expected texts below use, so that
// they can be written as text.
std::string inCp437(std::string_view text) {
  struct Letter {
    char32_t codePoint;
    char byte;
  };
  // This list is written out apart from the generated table, so a wrong entry there cannot also
  // change what the tests expect.
  constexpr Letter letters[] = {
      {U'á', '\xa0'}, {U'à', '\x85'}, {U'â', '\x83'}, {U'ä', '\x84'}, {U'å', '\x86'},
      {U'Å', '\x8f'}, {U'æ', '\x91'}, {U'Æ', '\x92'}, {U'ç', '\x87'}, {U'Ç', '\x80'},
      {U'é', '\x82'}, {U'ê', '\x88'}, {U'ë', '\x89'}, {U'í', '\xa1'}, {U'î', '\x8c'},
      {U'ó', '\xa2'}, {U'ô', '\x93'}, {U'ò', '\x95'}, {U'ö', '\x94'}, {U'ú', '\xa3'},
      {U'ü', '\x81'}, {U'ÿ', '\x98'}, {U'ß', '\xe1'}, {U'ñ', '\xa4'}, {U'¡', '\xad'},
      {U'¿', '\xa8'},
  };
  std::string out;
  while (!text.empty()) {
    const DecodedCharacter character = decodeUtf8(text);
    text.remove_prefix(character.length);
    if (character.codePoint < 0x80) {
      out += static_cast<char>(character.codePoint);
      continue;
    }
    // A letter missing from the list turns into '?', which makes the comparison fail. An expected
    // text that uses a further code page 437 letter needs its entry added above.
    char byte = '?';
    for (const Letter& letter : letters)
      if (letter.codePoint == character.codePoint) byte = letter.byte;
    out += byte;
  }
  return out;
}

// Text of the languages of Europe that write in Latin letters: every letter has a
// code page 437 form or a plain one, and none becomes '?'.
TEST(Utf8ToCp437Test, LanguagesOfEuropeHaveNoQuestionMarks) {
  struct Case {
    const char* language;
    const char* text;
    const char* bytes;  // as text, in the letters code page 437 has
  };
  // Letters that code page 437 has are kept and the others fall back to a plain form: in the
  // Polish text ó stays while ż becomes z. Some need two letters, as Þ becomes TH and Œ becomes
  // OE.
  const Case cases[] = {
      {"Polish", "Zażółć gęślą jaźń. Łódź", "Zazólc gesla jazn. Lódz"},
      {"Czech", "Příliš žluťoučký kůň úpěl ďábelské ódy", "Prílis zlutoucky kun úpel dábelské ódy"},
      {"Slovak", "Ľúbostný kôň ďateľ Ŕ ä", "Lúbostny kôn datel R ä"},
      {"Hungarian", "Árvíztűrő tükörfúrógép, Győr", "Arvízturo tükörfúrógép, Gyor"},
      {"Romanian", "Șoseaua ține în țară, Mănăstirea, ş ţ",
       "Soseaua tine în tara, Manastirea, s t"},
      {"Turkish", "İstanbul'da ığdır şoförü Çağlar", "Istanbul'da igdir soförü Çaglar"},
      {"Croatian", "Đurđevac, Čakovec, Šibenik, Žminj, ćevapi",
       "Durdevac, Cakovec, Sibenik, Zminj, cevapi"},
      {"Danish", "Ærøskøbing på Fyn, Øresund", "Æroskobing på Fyn, Oresund"},
      {"Norwegian", "Blåbærsyltetøy, Tromsø, Ålesund", "Blåbærsyltetoy, Tromso, Ålesund"},
      {"Icelandic", "Þórður Guðmundsson, Ísafjörður, Æðey, ýsa",
       "THórdur Gudmundsson, Isafjördur, Ædey, ysa"},
      {"French", "Œuvre, cœur, Noël, garçon, À bientôt, ÿ",
       "OEuvre, coeur, Noël, garçon, A bientôt, ÿ"},
      {"Portuguese", "Não, ações, João, pão, Ó, à", "Nao, açoes, Joao, pao, O, à"},
      {"Vietnamese", "Tiếng Việt, Đà Nẵng, Phở, người", "Tiêng Viêt, Dà Nang, Pho, nguòi"},
      {"German and Spanish", "Straße, Größe. ¡Señor! ¿Año?", "Straße, Größe. ¡Señor! ¿Año?"},
      {"Maltese", "Ħal Għargħur, ċ, ż", "Hal Gharghur, c, z"},
      {"Baltic", "Ģirts, ķēķis, Ąžuolas, ų, ė, Šõõr", "Girts, kekis, Azuolas, u, e, Soor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const Converted result = convert(c.text);
    EXPECT_EQ(result.bytes, inCp437(c.bytes));
    EXPECT_EQ(result.unmapped, 0u);
    expectPaddedWayAgrees(c.text);
  }
  // Every letter of Latin Extended-A, Extended-B's common part and Latin Extended
  // Additional with a plain base has a form.
  for (char32_t letter = 0x100; letter <= 0x17F; ++letter) {
    // The two UTF-8 bytes are put together by hand, the shift being done before the or: U+0100
    // gives C4 80 and U+017F gives C5 BF.
    std::string text;
    text += static_cast<char>(0xC0 | letter >> 6);
    text += static_cast<char>(0x80 | (letter & 0x3F));
    SCOPED_TRACE(static_cast<unsigned>(letter));
    EXPECT_EQ(convert(text).unmapped, 0u);
  }
  for (char32_t letter = 0x1E00; letter <= 0x1EFF; ++letter) {
    if (letter == 0x1E9F) continue;  // delta: no Latin base
    // These letters take three bytes: U+1E00 gives E1 B8 80 and U+1EFF gives E1 BB BF. The middle
    // byte needs its mask because the shifted value still holds bits that belong to the first.
    std::string text;
    text += static_cast<char>(0xE0 | letter >> 12);
    text += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (letter & 0x3F));
    SCOPED_TRACE(static_cast<unsigned>(letter));
    EXPECT_EQ(convert(text).unmapped, 0u);
  }
}

TEST(Utf8ToCp437Test, NamesTheFirstCharacterWithoutAForm) {
  const Converted result = convert("a\u2603b 🎉 日");
  EXPECT_EQ(result.unmapped, 3u);
  EXPECT_EQ(result.firstUnmapped, U'\u2603');
  // The emoji has the higher code point but comes first, so the character named is the first by
  // place and not the lowest by value.
  EXPECT_EQ(convert("🎉 ☃").firstUnmapped, U'\U0001F389');
  expectPaddedWayAgrees("a\u2603b 🎉 日");
}

TEST(Utf8ToCp437Test, TellsUtf8TextFromCodePage437) {
  struct Case {
    const char* what;
    std::string block;
    // True when more of the file follows the block. A sequence cut by the block's end may then
    // still be completed and is no fault; at the end of the file the same bytes are one.
    bool more;
    bool utf8;
    // Place of the bad sequence's first byte within the case's own block, before the leading
    // letters are added. It is the lead byte that is named, not the byte that broke the sequence:
    // E0 80 after "ab" gives 2, even with more to come, since no byte can mend it.
    std::size_t firstBad = 0;
  };
  const Case cases[] = {
      {"ASCII", "plain text\r\n", false, true},
      {"UTF-8", "Zażółć ┌─┐\r\n", false, true},
      {"a box in code page 437", "\xda\xc4\xc4\xbf\r\n", false, false, 0},
      {"valid by chance, then not", "\xc4\xbf ok \xdb\xdb", false, false, 6},
      {"a sequence cut by the block's end, more to come", "ab\xe2\x94", true, true},
      {"a sequence cut by the block's end, more to come, E0", "ab\xe0", true, true},
      {"a sequence cut by the file's end", "ab\xe2\x94", false, false, 2},
      {"a broken sequence at the block's end", "ab\xe0\x80", true, false, 2},
      {"a stray continuation byte",
       "ab\x94"
       "cd",
       false, false, 2},
      {"a lead without its continuation", "ab\xc3 cd", false, false, 2},
      {"overlong forms of two bytes", "ab\xc1\x81", false, false, 2},
      {"overlong forms of three bytes", "ab\xe0\x80\x80", false, false, 2},
      {"the least of three bytes", "ab\xe0\xa0\x80", false, true},
      {"a surrogate", "ab\xed\xa0\x80", false, false, 2},
      {"the last before the surrogates", "ab\xed\x9f\xbf", false, true},
      {"a four-byte character", "ab 🎉 cd", false, true},
      {"past U+10FFFF", "ab\xf4\x90\x80\x80", false, false, 2},
      {"a lead of none", "ab\xf8\x80\x80\x80", false, false, 2},
  };
  // Each at every place in the 64 bytes looked at together, and across them.
  for (BlockScan scan : allBlockScans) {
    if (!blockScanRuns(scan)) continue;
    // The lengths close to 64 push the sequences across the boundary. After 61 letters, the lead
    // byte in "ab\xe2\x94" is byte 63 and its continuation falls into the next 64 bytes.
    for (std::size_t before : {0, 1, 30, 60, 61, 62, 63, 64, 125, 200}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + blockScanName(scan) + ", after " +
                     std::to_string(before));
        const std::string block = std::string(before, 'x') + c.block;
        // No case expects 99, so a call that reports bad text without setting the place is
        // noticed.
        std::size_t firstBad = 99;
        EXPECT_EQ(isUtf8Text(block, c.more, &firstBad, scan), c.utf8);
        if (!c.utf8) {
          EXPECT_EQ(firstBad, before + c.firstBad);
        }
      }
    }
  }
}

// The generated table keeps its promises, whatever the script becomes.
TEST(Utf8ToCp437Test, TableIsOrderedAndHasNoControlBytes) {
  for (std::size_t i = 0; i < cp437Forms.size(); ++i) {
    const Cp437Form& form = cp437Forms[i];
    SCOPED_TRACE(static_cast<unsigned>(form.codePoint));
    EXPECT_GE(form.codePoint, 0x80u);
    // Strictly rising code points also mean that no character is listed twice.
    if (i > 0) {
      EXPECT_LT(cp437Forms[i - 1].codePoint, form.codePoint);
    }
    // Stops here on a larger size, since the loop below uses it as an index limit.
    ASSERT_LE(form.size, 3);
    // A mark standing alone gives no bytes, which is how one that composes with nothing is
    // dropped.
    if (form.mark) {
      EXPECT_EQ(form.size, 0);
    }
    for (int b = 0; b < form.size; ++b) {
      // Without the cast, a byte such as 0x82 would be negative where char is signed and would
      // fail the check below.
      const auto byte = static_cast<unsigned char>(form.bytes[b]);
      // High bytes are allowed; only those below 0x20 and 0x7F are barred. Symbols whose glyphs
      // sit there are spelled out instead, as an arrow becomes "->".
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F);
    }
  }
  for (std::size_t i = 1; i < cp437Compositions.size(); ++i) {
    const Cp437Composition& before = cp437Compositions[i - 1];
    const Cp437Composition& pair = cp437Compositions[i];
    // Ordered by base and then by mark, with no pair given twice.
    EXPECT_TRUE(before.base < pair.base || (before.base == pair.base && before.mark < pair.mark));
  }
}

TEST(Utf8ToCp437Test, TellsLinesWithBytesAboveAscii) {
  EXPECT_FALSE(hasNonAscii(""));
  // 0x7F is the last ASCII value and 0x80 the first above it, so these two lines hold the border
  // from both sides.
  EXPECT_FALSE(hasNonAscii("plain text of some length\t\x1b[0m\x7f"));
  EXPECT_TRUE(hasNonAscii("plain text of some length \x80"));
  EXPECT_TRUE(hasNonAscii("\xff plain"));
}

// A first block's bytes before its 0x1A, and whether one of them is above 0x7F, by
// every scan: the 0x1A and a high byte at every place in the 64 bytes told together
// and across them, and the 64 readable bytes after the block (here a 0x1A and high
// bytes) never counted.
TEST(Utf8ToCp437Test, TellsTheBytesBeforeTheEndByteInOnePass) {
  const std::string slack(64, '\x1A');
  for (BlockScan scan : allBlockScans) {
    if (!blockScanRuns(scan)) continue;
    for (std::size_t size : {0, 1, 63, 64, 65, 127, 128, 130, 200}) {
      // Tries each place up to 70 and then every 29th, to keep the number of blocks down: 70, 99,
      // 128 and so on. When endAt equals size the block holds no end byte.
      for (std::size_t endAt = 0; endAt <= size; endAt += endAt < 70 ? 1 : 29) {
        // The high byte goes to the start, halfway, onto the end byte's place, just behind it, or
        // nowhere when it equals size. Only one that lies before the end byte may be told.
        for (std::size_t highAt : {std::size_t{0}, endAt / 2, endAt, endAt + 1, size}) {
          std::string block(size, 'a');
          if (highAt < size) block[highAt] = '\xC4';
          // Set after the high byte, so that the end byte wins when both have the same place.
          if (endAt < size) block[endAt] = '\x1A';
          const std::string padded = block + slack + std::string(64, '\xFF');
          const BytesBeforeEndByte told =
              bytesBeforeEndByte(padded.data(), padded.data() + size, scan);
          // With no 0x1A in the block, find gives npos and the whole block is expected, although
          // the slack right after it begins with one.
          const std::string_view before = std::string_view(block).substr(0, block.find('\x1A'));
          SCOPED_TRACE(std::string(blockScanName(scan)) + ", " + std::to_string(size) +
                       " bytes, 0x1A at " + std::to_string(endAt) + ", high at " +
                       std::to_string(highAt));
          EXPECT_EQ(told.size, before.size());
          EXPECT_EQ(told.nonAscii, hasNonAscii(before));
        }
      }
    }
  }
}

}  // namespace
}  // namespace tintwell
