// SPDX-License-Identifier: MIT
#include "config/colours.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tintwell {
namespace {

// Checks the lookups that turn the colour texts of an entry into terminal escape sequences. The
// tests go from a foreground on its own, through splicing a background into it, to the prefix made
// of both, and then to judging a background and guessing a misspelt name. Most keep a local table
// and loop over it, printing the row's input when an expectation fails, so one bad row does not
// hide the others.
TEST(ColoursTest, EveryForegroundNameMapsToItsSequence) {
  struct Row {
    std::string name;
    std::string sequence;
  };
  const Row rows[] = {
      {"black", "\x1b[0;30m"},    {"red", "\x1b[0;31m"},        {"green", "\x1b[0;32m"},
      {"brown", "\x1b[0;33m"},    {"blue", "\x1b[0;34m"},       {"magenta", "\x1b[0;35m"},
      {"cyan", "\x1b[0;36m"},     {"white", "\x1b[0;37m"},      {"gray", "\x1b[0;1;30m"},
      {"bred", "\x1b[0;1;31m"},   {"bgreen", "\x1b[0;1;32m"},   {"yellow", "\x1b[0;1;33m"},
      {"bblue", "\x1b[0;1;34m"},  {"bmagenta", "\x1b[0;1;35m"}, {"bcyan", "\x1b[0;1;36m"},
      {"bwhite", "\x1b[0;1;37m"},
  };
  for (const Row& row : rows) EXPECT_EQ(foregroundSequence(row.name), row.sequence) << row.name;
}

// The last byte alone decides for text that is not a name: "not a colour m" is accepted for its
// final m, while "Red" and "red\t" are refused. Case is not folded and nothing is trimmed before
// the lookup.
TEST(ColoursTest, TextThatIsNoNameIsKeptAndCheckedForItsFinalM) {
  struct Row {
    std::string foreground;
    bool passes;
  };
  const Row rows[] = {
      {"Red", false},   {"RED", false}, {" red", false},      {"red\t", false},         {"", false},
      {"boldM", false}, {"m", true},    {"\x1b[5;35m", true}, {"not a colour m", true},
  };
  for (const Row& row : rows)
    EXPECT_EQ(foregroundSequence(row.foreground),
              row.passes ? std::optional(row.foreground) : std::nullopt)
        << "[" << row.foreground << "]";
}

// The background's code takes the place of the third byte of the foreground's sequence. For red on
// blue, the 0 in "\x1b[0;31m" becomes 44, giving "\x1b[44;31m". The rule is by position, so "abm"
// loses its m and becomes "ab44". Spaces around a background are dropped, but a tab is not, so "
// blue\t" is no name and goes in as it stands.
TEST(ColoursTest, CombinedSequenceSplicesTheBackgroundIntoTheForeground) {
  struct Row {
    std::string foreground;
    std::string background;
    std::string combined;
  };
  const Row rows[] = {
      {"red", "blue", "\x1b[44;31m"},
      {"yellow", "red", "\x1b[41;1;33m"},
      {"bwhite", "black", "\x1b[40;1;37m"},
      {"red", "  blue", "\x1b[44;31m"},
      {"red", "blue  ", "\x1b[44;31m"},
      {"white", "purple", "\x1b[purple;37m"},
      {"red", "Blue", "\x1b[Blue;31m"},
      {"cyan", "yellow", "\x1b[yellow;36m"},
      {"green", "blue green", "\x1b[blue green;32m"},
      {"green", " blue\t", "\x1b[blue\t;32m"},
      {"black", "green", "\x1b[42;30m"},
      {"brown", "brown", "\x1b[43;33m"},
      {"magenta", "magenta", "\x1b[45;35m"},
      {"blue", "cyan", "\x1b[46;34m"},
      {"red", "white", "\x1b[47;31m"},
      {"abm", "blue", "ab44"},
      {"abcm", "x", "abxm"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(linePrefix(row.foreground, row.background), row.combined)
        << row.foreground << "/" << row.background;
    // The background's code, looked up again, is itself: the same bytes.
    const std::string code = backgroundCode(row.background);
    EXPECT_EQ(backgroundCode(code), code) << row.background;
  }
}

TEST(ColoursTest, TheLinePrefixIsTheForegroundsAloneOrNoneWhenItCannotBeMade) {
  EXPECT_EQ(linePrefix("red", ""), "\x1b[0;31m");
  EXPECT_EQ(linePrefix("xm", ""), "xm");  // an entry's own sequence, however short
  // Two bytes cannot take a background in place of the third.
  EXPECT_EQ(linePrefix("xm", "blue"), std::nullopt);
  // combinedSequence takes a finished sequence and code, without looking up names. Three bytes is
  // the least it can splice into.
  EXPECT_EQ(combinedSequence("xm", "44"), std::nullopt);
  EXPECT_EQ(combinedSequence("abm", "44"), "ab44");
  // "Red" is neither a name nor ends in m, so there is no foreground to build on and a good
  // background does not help.
  EXPECT_EQ(linePrefix("Red", "blue"), std::nullopt);
  // Told without making it, as making it tells.
  for (const char* foreground : {"red", "bwhite", "xm", "abm", "Red", "", "m"})
    for (const char* background : {"", "blue", "5;44"})
      EXPECT_EQ(hasLinePrefix(foreground, background),
                linePrefix(foreground, background).has_value())
          << foreground << " on " << background;
}

// This check is stricter than backgroundCode, which hands unknown text through. Beyond the names,
// only digits and semicolons pass. An m must be refused because it would end the sequence early:
// "44m" spliced into red would give "\x1b[44m;31m" and print ";31m" as text.
TEST(ColoursTest, ABackgroundIsANameOrSgrParametersOfItsOwn) {
  struct Row {
    std::string background;
    bool passes;
  };
  const Row rows[] = {
      {"blue", true},    {"  white ", true},    {"44", true},      {"5;44", true},
      {"1;5;47", true},  {";", true},           {"Blue", false},   {"blu", false},
      {"# note", false}, {"blue green", false}, {"yellow", false}, {"44m", false},
      {"44\t", false},   {"\x1b[44", false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(passesBackgroundCheck(row.background), row.passes) << row.background;
}

// Case and surrounding spaces are ignored, and one letter may be missing, extra or wrong: "blu",
// "bluee" and "bkue" all give blue. "bleu" needs two changes and gets no suggestion. The field
// picks the names to compare with, so "yellow" is offered for a foreground only.
TEST(ColoursTest, ARejectedColourGetsTheNameItWasLikelyMeantAs) {
  struct Row {
    std::string written;
    ColourField field;
    std::optional<std::string_view> meant;
  };
  const Row rows[] = {
      {"Blue", ColourField::background, "blue"},
      {"RED", ColourField::background, "red"},
      {"blu", ColourField::background, "blue"},
      {"bluee", ColourField::background, "blue"},
      {"bkue", ColourField::background, "blue"},
      {"Blu", ColourField::background, "blue"},
      {" Blue ", ColourField::background, "blue"},
      {"bleu", ColourField::background, std::nullopt},
      {"yellow", ColourField::background, std::nullopt},
      {"# note", ColourField::background, std::nullopt},
      {"Yellow", ColourField::foreground, "yellow"},
      {"bcyab", ColourField::foreground, "bcyan"},
      {"Bred", ColourField::foreground, "bred"},
      {"gren", ColourField::foreground, "green"},
      {"purple", ColourField::foreground, std::nullopt},
      {"", ColourField::foreground, std::nullopt},
  };
  for (const Row& row : rows)
    EXPECT_EQ(suggestColourName(row.written, row.field), row.meant) << row.written;
}

}  // namespace
}  // namespace tintwell
