// SPDX-License-Identifier: MIT
#include "e2e_support.h"

#include <termios.h>

#include <array>
#include <memory>

#include "work_folder.h"

namespace tintwell::e2e {
namespace {

// The text colours 0 to 7 in the order of the terminal's base colours.
constexpr std::array<int, 8> baseColourOfTextColour = {0, 4, 2, 6, 1, 5, 3, 7};

std::string describe(const ScreenCell& cell) {
  return "'" + utf8(cell.character) + "' fg " + std::to_string(cell.foreground) + " bg " +
         std::to_string(cell.background);
}

}  // namespace

int terminalColour(int textColour) {
  // The light colours 8 to 15 reuse the table entry of their dark partner and add 8: 14 takes
  // entry 6, which is 3, and becomes 11, while 1 becomes 4. textColour must not be negative, as
  // the remainder would then index outside the table.
  return baseColourOfTextColour[textColour % 8] + (textColour >= 8 ? 8 : 0);
}

std::string crlfLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) (out += line) += "\r\n";
  return out;
}

void writeEntries(const WorkFolder& folder, std::initializer_list<std::string_view> lines) {
  folder.write("tintwell.cfg", crlfLines(lines));
  folder.write("news.txt", "Hi\r\n");
}

void writeOneEntry(const WorkFolder& folder) {
  writeEntries(folder, {"news.txt news.ans red"});
}

std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

::testing::AssertionResult showsAt(const VirtualScreen& screen, int row, int column,
                                   std::string_view utf8Text) {
  std::string shown;
  // Cells are read only until the shown bytes reach the length of the text, as one character may
  // take several bytes: 80 bars are 240 bytes but 80 cells. A text running past the right edge
  // leaves `shown` short and fails, and an empty text matches without reading a cell.
  for (int at = column; at <= screen.columns() && shown.size() < utf8Text.size(); ++at)
    shown += utf8(screen.cell(row, at).character);
  if (shown == utf8Text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "row " << row << " from column " << column << " shows \"" << shown << "\", expected \""
         << utf8Text << "\"; the row is \"" << screen.text(row) << "\"";
}

::testing::AssertionResult colouredAs(const VirtualScreen& screen, int row, int first, int last,
                                      int foreground, int background) {
  // The first cell that differs ends the check and is the one reported. With last below first no
  // cell is looked at and the check succeeds.
  for (int column = first; column <= last; ++column) {
    const ScreenCell cell = screen.cell(row, column);
    if (cell.foreground != foreground || cell.background != background)
      return ::testing::AssertionFailure()
             << "cell (" << row << ", " << column << ") is " << describe(cell) << ", expected fg "
             << foreground << " bg " << background;
  }
  return ::testing::AssertionSuccess();
}

void expectColourBanner(const VirtualScreen& screen) {
  struct Band {
    int row;
    int textColour;
  };
  // Through terminalColour the bands are expected as palette 10, 14 and 13 on 4, two rows each and
  // 64 cells wide.
  for (Band band : {Band{2, 10}, Band{3, 10}, Band{4, 11}, Band{5, 11}, Band{6, 13}, Band{7, 13}})
    EXPECT_TRUE(
        colouredAs(screen, band.row, 9, 72, terminalColour(band.textColour), terminalColour(1)));
  EXPECT_NE(screen.text(2, 9, 72).find("\u2592"), std::string::npos) << screen.text(2);
  EXPECT_NE(screen.text(7, 9, 72).find("\u2580"), std::string::npos) << screen.text(7);
  EXPECT_TRUE(showsAt(screen, 2, 1, "        "));
}

void expectColourClosingBand(const VirtualScreen& screen) {
  const int yellow = terminalColour(14);
  const int lightGrey = terminalColour(7);
  for (int row : {19, 20, 22, 23}) {
    EXPECT_TRUE(showsAt(screen, row, 1, repeated(bar, 80)));
    EXPECT_TRUE(colouredAs(screen, row, 1, 80, yellow, lightGrey));
  }
  // The pieces fill the row exactly: 5 bars, 7 spaces, the phrase's 51 characters, 7 spaces and 10
  // bars make 80. The magenta stretch checked below, columns 6 to 70, is the 65 cells of the
  // phrase and its spaces.
  EXPECT_TRUE(showsAt(
      screen, 21, 1,
      repeated(bar, 5) + "       " + std::string(creditPhrase) + "       " + repeated(bar, 10)));
  EXPECT_TRUE(colouredAs(screen, 21, 1, 5, yellow, lightGrey));
  EXPECT_TRUE(colouredAs(screen, 21, 6, 70, terminalColour(5), lightGrey));
  EXPECT_TRUE(colouredAs(screen, 21, 71, 80, yellow, lightGrey));
}

TerminalSession::Tick keepPressing(std::string& pressed, double interval,
                                   std::function<bool(const VirtualScreen&)> startWhen) {
  // Held by pointer so that copies of the returned function share one time of the last press;
  // below zero means that no key has been sent yet. `pressed` is captured by reference and has to
  // outlive the tick.
  auto lastPress = std::make_shared<double>(-1.0);
  return [&pressed, interval, startWhen, lastPress](TerminalSession& session) {
    // The condition is asked only until the first press; from then on the keys go on even if the
    // screen no longer meets it.
    if (*lastPress < 0 && startWhen && !startWhen(session.screen())) return;
    const double now = session.secondsSinceStart();
    if (*lastPress >= 0 && now - *lastPress < interval) return;
    session.press("k");
    pressed += "k";
    *lastPress = now;
  };
}

::testing::AssertionResult runWithWaitsCut(TerminalSession& session) {
  std::string pressed;
  session.runToEnd(keepPressing(pressed, 0.15, terminalTakenOver()));
  if (session.timedOut()) return ::testing::AssertionFailure() << "the run timed out";
  return ::testing::AssertionSuccess();
}

SessionOptions withoutWaits(SessionOptions options) {
  // Put in front, so the caller's own arguments keep their order behind it.
  options.arguments.insert(options.arguments.begin(), "-n");
  return options;
}

::testing::AssertionResult runToItsEnd(TerminalSession& session) {
  session.runToEnd();
  if (session.timedOut()) return ::testing::AssertionFailure() << "the run timed out";
  return ::testing::AssertionSuccess();
}

void expectModesRestored(const TerminalSession& session) {
  const termios before = session.modesBefore();
  const termios after = session.modesNow();
  // Asked for outright, since the comparisons below would also pass if both were off before and
  // after the run.
  EXPECT_NE(after.c_lflag & ECHO, 0u);
  EXPECT_NE(after.c_lflag & ICANON, 0u);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]);
  EXPECT_EQ(after.c_cc[VTIME], before.c_cc[VTIME]);
}

std::function<bool(const VirtualScreen&)> thankYouShownOn(int row) {
  return [row](const VirtualScreen& screen) { return showsAt(screen, row, 25, thankYou); };
}

}  // namespace tintwell::e2e

namespace tintwell::e2e {

std::function<bool(const VirtualScreen&)> terminalTakenOver() {
  return [](const VirtualScreen& screen) { return !screen.cursorVisible(); };
}

}  // namespace tintwell::e2e
