// SPDX-License-Identifier: MIT
#include "control/conversion_warnings.h"

#include <gtest/gtest.h>

namespace tintwell {
namespace {

// One tally is changed step by step. With both counts at zero there is no warning at all; the line
// numbers set for the plural case still hold in the singular one.
TEST(ConversionWarningsTest, OneLineForEachKindOfLoss) {
  BoardTally tally;
  EXPECT_EQ(linesOf(conversionWarnings("news.txt", tally)), "");
  tally.unmapped = 3;
  tally.firstUnmappedLine = 4;
  tally.firstUnmapped = U'\U0001F389';
  tally.malformed = 2;
  tally.firstMalformedLine = 9;
  EXPECT_EQ(linesOf(conversionWarnings("news.txt", tally)),
            "tintwell: news.txt: warning: 3 characters have no code page 437 form (first on line "
            "4: U+1F389), written as ?\n"
            "tintwell: news.txt: warning: 2 bytes are not UTF-8 (first on line 9), copied as they "
            "are\n");
  tally.unmapped = 1;
  tally.firstUnmapped = U'\u2603';
  tally.malformed = 1;
  // The control byte in the name must come out as the four visible characters \x01, not raw.
  EXPECT_EQ(linesOf(conversionWarnings("a\x01.txt", tally)),
            "tintwell: a\\x01.txt: warning: 1 character has no code page 437 form (on line 4: "
            "U+2603), written as ?\n"
            "tintwell: a\\x01.txt: warning: 1 byte is not UTF-8 (on line 9), copied as it is\n");
}

// Each case has its own tally, so the note and the warning are each shown to stand alone, without
// any count of lost characters.
TEST(ConversionWarningsTest, TellsHowTheTextWasTaken) {
  BoardTally asCp437;
  asCp437.notUtf8Line = 3;
  EXPECT_EQ(linesOf(conversionWarnings("logo.txt", asCp437)),
            "tintwell: logo.txt: note: not UTF-8 (line 3 is not), so copied byte for byte as code "
            "page 437\n");
  BoardTally utf8;
  utf8.looksLikeUtf8 = true;
  EXPECT_EQ(linesOf(conversionWarnings("news.txt", utf8)),
            "tintwell: news.txt: warning: the text looks like UTF-8; --utf8 writes it in code page "
            "437\n");
}

}  // namespace
}  // namespace tintwell
