// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/configuration.h"

namespace tintwell {
namespace {

// The option fields, joined by "|".
std::string joined(const std::vector<std::string>& fields) {
  std::string text;
  // The separator goes in once there is text before it, so an empty first field would leave no
  // trace: "" and "-u" join to just "-u". Option fields begin with one that starts with "-", so
  // this does not arise here.
  for (const std::string& field : fields) text += (text.empty() ? "" : "|") + field;
  return text;
}

// Fields are cut at the space character alone; tabs and newlines stay inside them. A run of spaces
// after the source is skipped, but after the output just one is, so a second becomes part of the
// foreground, as in " red". A leading space makes the source empty and shifts the other fields
// along by one.
TEST(SplitEntryLineTest, CutsAtSpacesOnlyAndFailsOnTooFewFields) {
  struct Row {
    std::string line;
    std::string sourcePath;
    std::string outputPath;
    std::string foreground;
    std::string background;
    // The defaults let most rows stop after the background. A row with options has to fill this
    // column too, which is what the name splits is for.
    bool tooFewFields = false;
    std::string options = {};
  };
  constexpr bool splits = false;
  constexpr bool fails = true;  // too few fields
  // A foreground is not cut after a single character: "r blue" stays whole, while "ab blue" is cut
  // in two. Options are the exception, so "r -u" gives the foreground "r". Once options begin, all
  // that follows belongs to them, which makes "-u blue" two option fields and no background.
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
      // Options: the fields after the foreground from the first that begins with "-".
      {"n.txt n.ans yellow blue -u -w72 --codes=pipe", "n.txt", "n.ans", "yellow", "blue", splits,
       "-u|-w72|--codes=pipe"},
      {"logo.ans logo.out bwhite --no-utf8 --no-wrap", "logo.ans", "logo.out", "bwhite", "", splits,
       "--no-utf8|--no-wrap"},
      {"a b red  blue  -u   -w  ", "a", "b", "red", " blue", splits, "-u|-w"},
      {"a b red -u blue", "a", "b", "red", "", splits, "-u|blue"},
      {"a b red blue-green -u", "a", "b", "red", "blue-green", splits, "-u"},
      {"a b red 5;44 -", "a", "b", "red", "5;44", splits, "-"},
      {"a b r -u", "a", "b", "r", "", splits, "-u"},
      // The foreground is never an option, nor is a "-" inside a field.
      {"a b -u", "a", "b", "-u", ""},
      {"a b  -u", "a", "b", " -u", ""},
      {"a b red\t-u", "a", "b", "red\t-u", ""},
  };
  for (const Row& row : rows) {
    const std::optional<BulletinEntry> split = splitEntryLine(row.line);
    EXPECT_EQ(split.has_value(), !row.tooFewFields) << "[" << row.line << "]";
    // A refused line has no entry to compare; reading through the empty optional would be
    // undefined.
    if (!split) continue;
    const BulletinEntry& entry = *split;
    EXPECT_EQ(entry.sourcePath, row.sourcePath) << "[" << row.line << "]";
    EXPECT_EQ(entry.outputPath, row.outputPath) << "[" << row.line << "]";
    EXPECT_EQ(entry.foreground, row.foreground) << "[" << row.line << "]";
    EXPECT_EQ(entry.background, row.background) << "[" << row.line << "]";
    // Joining compares the number, order and text of the option fields at once.
    EXPECT_EQ(joined(entry.optionFields), row.options) << "[" << row.line << "]";
  }
}

}  // namespace
}  // namespace tintwell
