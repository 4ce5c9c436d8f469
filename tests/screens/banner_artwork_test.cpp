// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "screens/banner.h"

namespace tintwell {
namespace {

constexpr std::uint8_t face = 0xB1;
constexpr std::uint8_t fullBlock = 0xDB;
constexpr std::uint8_t lowerHalf = 0xDC;
constexpr std::uint8_t upperHalf = 0xDF;

bool isFace(int row, int column) {
  if (row < 0 || row >= 6 || column < 0 || column >= 64) return false;
  return static_cast<std::uint8_t>(bannerArtwork[row][column]) == face;
}

// The shadow is the faces moved one column right and half a row down: a cell's
// lower half is in shadow when the face left of it is a face, its upper half when
// the face up and left of it is one.
std::uint8_t expectedShadow(int row, int column) {
  bool lower = isFace(row, column - 1);
  bool upper = isFace(row - 1, column - 1);
  if (lower && upper) return fullBlock;
  if (lower) return lowerHalf;
  if (upper) return upperHalf;
  return ' ';
}

TEST(BannerArtworkTest, RowsAreSixtyFourBytesOfShadeAndBlockGlyphs) {
  for (std::string_view row : bannerArtwork) {
    EXPECT_EQ(row.size(), 64u);
    for (char byte : row) {
      auto glyph = static_cast<std::uint8_t>(byte);
      EXPECT_TRUE(glyph == ' ' || glyph == face || glyph == fullBlock || glyph == lowerHalf ||
                  glyph == upperHalf)
          << static_cast<int>(glyph);
    }
  }
}

TEST(BannerArtworkTest, EveryShadowCellFollowsFromTheFaces) {
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 64; ++column) {
      if (isFace(row, column)) continue;
      EXPECT_EQ(static_cast<std::uint8_t>(bannerArtwork[row][column]), expectedShadow(row, column))
          << "artwork row " << row + 1 << ", column " << column + 1;
    }
  }
}

TEST(BannerArtworkTest, LastRowHoldsOnlyTheShadowUnderBottomEdges) {
  for (int column = 0; column < 64; ++column) EXPECT_FALSE(isFace(5, column));
  int shadows = 0;
  for (char byte : bannerArtwork[5]) shadows += static_cast<std::uint8_t>(byte) == upperHalf;
  EXPECT_GT(shadows, 0);
}

}  // namespace
}  // namespace tintwell
