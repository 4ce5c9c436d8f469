// SPDX-License-Identifier: MIT
#include "control/conversion_warnings.h"

#include <gtest/gtest.h>

namespace tintwell {
namespace {

TEST(ConversionWarningsTest, OneLineForEachKindOfLoss) {
  BoardTally tally;
  EXPECT_EQ(linesOf(conversionWarnings("news.txt", tally)), "");
  tally.unmapped = 3;
  tally.firstUnmappedLine = 4;
  tally.malformed = 2;
  tally.firstMalformedLine = 9;
  EXPECT_EQ(linesOf(conversionWarnings("news.txt", tally)),
            "tintwell: news.txt: warning: 3 characters have no code page 437 form (first on line "
            "4), written as ?\n"
            "tintwell: news.txt: warning: 2 bytes are not UTF-8 (first on line 9), copied as they "
            "are\n");
  tally.unmapped = 0;
  tally.malformed = 1;
  EXPECT_EQ(linesOf(conversionWarnings("a\x01.txt", tally)),
            "tintwell: a\\x01.txt: warning: 1 byte is not UTF-8 (on line 9), copied as it is\n");
}

}  // namespace
}  // namespace tintwell
