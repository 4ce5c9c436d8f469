// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/configuration.h"

namespace tintwell {
namespace {

TEST(SplitEntryLineTest, CutsAtSpacesOnlyAndFailsOnTooFewFields) {
  struct Row {
    std::string line;
    std::string sourcePath;
    std::string outputPath;
    std::string foreground;
    std::string background;
    bool tooFewFields = false;
  };
  constexpr bool fails = true;  // too few fields
  const Row rows[] = {
      {"news.txt news.out yellow blue", "news.txt", "news.out", "yellow", "blue"},
      {"news.txt news.out red", "news.txt", "news.out", "red", ""},
      {"news.txt   news.out red  ", "news.txt", "news.out", "red", ""},
      {"news.txt news.out red  blue", "news.txt", "news.out", "red", " blue"},
      {"news.txt news.out red blue green", "news.txt", "news.out", "red", "blue green"},
      {"news.txt news.out  red", "news.txt", "news.out", " red", ""},
      {"news.txt news.out r blue", "news.txt", "news.out", "r blue", ""},
      {"news.txt news.out ab blue", "news.txt", "news.out", "ab", "blue"},
      {" news.txt news.out red", "", "news.txt", "news.out", "red"},
      {" x.txt red blue", "", "x.txt", "red", "blue"},
      {"news.txt news.out red\t", "news.txt", "news.out", "red\t", ""},
      {"a b red\nc d blue\n", "a", "b", "red\nc", "d blue\n"},
      {"news.txt", "", "", "", "", fails},
      {"news.txt\tnews.out\tred", "", "", "", "", fails},
      {"news.txt news.out", "", "", "", "", fails},
      {"news.txt news.out ", "", "", "", "", fails},
      {"   ", "", "", "", "", fails},
      {" ~note", "", "", "", "", fails},
  };
  for (const Row& row : rows) {
    const std::optional<BulletinEntry> split = splitEntryLine(row.line);
    EXPECT_EQ(split.has_value(), !row.tooFewFields) << "[" << row.line << "]";
    if (!split) continue;
    const BulletinEntry& entry = *split;
    EXPECT_EQ(entry.sourcePath, row.sourcePath) << "[" << row.line << "]";
    EXPECT_EQ(entry.outputPath, row.outputPath) << "[" << row.line << "]";
    EXPECT_EQ(entry.foreground, row.foreground) << "[" << row.line << "]";
    EXPECT_EQ(entry.background, row.background) << "[" << row.line << "]";
  }
}

}  // namespace
}  // namespace tintwell
