// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

struct ShownText {
  int row;
  int column;
  std::string text;
};

// A run that ends early, through an alert or the error screen.
struct EarlyEnd {
  std::string name;
  std::string configuration;  // nothing: no tintwell.cfg at all
  std::vector<ShownText> shown;
  // False only skips the banner check; the test does not look for its absence.
  bool bannerStays;
  int thankYouRow;
  int exitStatus;
};

// GoogleTest finds this by argument lookup and prints the name for a failing case instead of the
// bytes of the struct.
void PrintTo(const EarlyEnd& run, std::ostream* out) {
  *out << run.name;
}

class EarlyEndTest : public ::testing::TestWithParam<EarlyEnd> {};

TEST_P(EarlyEndTest, ShowsItsScreenInLightMagentaOnBlueAndEndsWithItsStatus) {
  const EarlyEnd& end = GetParam();
  WorkFolder folder;
  if (!end.configuration.empty()) folder.write("tintwell.cfg", end.configuration);
  // The bulletin is there in every case, so a run that ends early does so through its
  // configuration.
  folder.write("news.txt", "Hi\r\n");
  TerminalSession session(folder.path(), withoutWaits());
  ASSERT_TRUE(runToItsEnd(session));
  const VirtualScreen& screen = session.screen();

  EXPECT_EQ(session.exitStatus(), end.exitStatus);
  for (const ShownText& text : end.shown) {
    EXPECT_TRUE(showsAt(screen, text.row, text.column, text.text));
    // The byte count serves as the cell count, so the texts have to be plain ASCII. "Error
    // Encountered!" at column 6 has 18 characters and is checked up to column 23.
    EXPECT_TRUE(colouredAs(screen, text.row, text.column,
                           text.column + static_cast<int>(text.text.size()) - 1, terminalColour(13),
                           terminalColour(1)));
  }
  if (end.bannerStays) expectColourBanner(screen);
  EXPECT_TRUE(showsAt(screen, end.thankYouRow, 25, thankYou));
  expectColourClosingBand(screen);
  // The entry that ended the run gets no output file.
  EXPECT_EQ(folder.read("news.ans"), std::nullopt);
}

const std::string checkLine = "Check tintwell.cfg for correct bulletin name and location";

// The thank-you line stands two rows below the last message, so 11 gives 13, 12 gives 14 and 8
// gives 10. The two cases with an error number exit with the number they show, the others with 1.
// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , EarlyEndTest,
    ::testing::Values(
        EarlyEnd{"MissingSource",
                 crlfLines({"absent.txt news.ans red"}),
                 {{8, 17, "Error Condition: No blt named absent.txt found!"}, {11, 11, checkLine}},
                 true,
                 13,
                 1},
        EarlyEnd{
            "MissingConfiguration",
            "",
            {{8, 17, "Error Condition: No blt named tintwell.cfg found!"}, {11, 11, checkLine}},
            true,
            13,
            1},
        EarlyEnd{"UnknownColour",
                 crlfLines({"news.txt news.ans purple"}),
                 {{12, 4, "Color error has occurred: check your tintwell.cfg color choices!"}},
                 true,
                 14,
                 1},
        EarlyEnd{"EntryWithOneField",
                 crlfLines({"news.txt"}),
                 {{6, 6, "Error Encountered!"}, {8, 7, "Error Number  5 "}},
                 false,
                 10,
                 5},
        EarlyEnd{"SourceInMissingDirectory",
                 crlfLines({"nowhere/news.txt news.ans red"}),
                 {{6, 6, "Error Encountered!"}, {8, 7, "Error Number  76 "}},
                 false,
                 10,
                 76}),
    [](const ::testing::TestParamInfo<EarlyEnd>& run) { return run.param.name; });

}  // namespace
}  // namespace tintwell::e2e
