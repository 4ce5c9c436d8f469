// SPDX-License-Identifier: MIT
#include "screens/banner.h"

#include <gtest/gtest.h>

#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::RunFixture;

// As the driver leaves things: yellow on blue in colour mode, nothing set in monochrome.
void drawBanner(RunFixture& f, DisplayMode mode) {
  // The mode is kept on the run and also passed as a flag, because showBanner gets only the
  // console. Monochrome leaves the console at its starting attribute, 0x07.
  f.run.displayMode = mode;
  if (mode == DisplayMode::colour) f.run.console.setColour(14, 1);
  showBanner(f.run.console, mode == DisplayMode::colour);
}

TEST(BannerTest, DrawsTheArtworkInThreeBandsFromColumnNine) {
  RunFixture f;
  drawBanner(f, DisplayMode::colour);
  // An attribute holds the background in its high digit and the foreground in its low one, so 0x1A
  // is colour 10 on blue 1. Each band covers two rows.
  const std::uint8_t bandAttributes[] = {0x1A, 0x1A, 0x1B, 0x1B, 0x1D, 0x1D};
  for (int k = 0; k < 6; ++k) {
    int row = k + 2;
    EXPECT_EQ(f.text(row, 9, 72), std::string(bannerArtwork[k])) << "row " << row;
    for (int column = 9; column <= 72; ++column)
      ASSERT_EQ(f.attribute(row, column), bandAttributes[k]) << row << "," << column;
  }
  // Row 8 lies under the six artwork rows (2 to 7). It is blank, yet its cells carry the last
  // band's colour.
  EXPECT_EQ(f.attribute(8, 9), 0x1D);
  EXPECT_EQ(f.attribute(8, 72), 0x1D);
}

TEST(BannerTest, LeavesEverythingElseBlankInBlueAndTheCursorOnRowNine) {
  RunFixture f;
  drawBanner(f, DisplayMode::colour);
  const std::string blankRow(80, ' ');
  EXPECT_EQ(f.text(1, 1, 80), blankRow);
  for (int row = 2; row <= 8; ++row) {
    EXPECT_EQ(f.text(row, 1, 8), std::string(8, ' '));
    EXPECT_EQ(f.text(row, 73, 80), std::string(8, ' '));
  }
  for (int row = 8; row <= 25; ++row) EXPECT_EQ(f.text(row, 1, 80), blankRow) << row;
  // 0x1E is the yellow on blue that drawBanner set (14 on 1), so the band colours do not reach the
  // far corner.
  EXPECT_EQ(f.attribute(25, 80), 0x1E);
  EXPECT_EQ(f.run.console.cursorRow(), 9);
  EXPECT_EQ(f.run.console.cursorColumn(), 1);
  // What comes after the banner shows light magenta on blue.
  EXPECT_EQ(f.run.console.currentAttribute(), 0x1D);
}

TEST(BannerTest, MonochromeSetsNoColour) {
  RunFixture f;
  drawBanner(f, DisplayMode::monochrome);
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(f.attribute(row, column), 0x07);
  EXPECT_EQ(f.run.console.currentAttribute(), 0x07);
  EXPECT_EQ(f.text(2, 9, 72), std::string(bannerArtwork[0]));
}

}  // namespace
}  // namespace tintwell
