// SPDX-License-Identifier: MIT
#include "control/viewer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "core/board_rows.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::FileCall;
using testing::MemoryFileSystem;

// The rows the viewer shows, as text, one string per row without its trailing spaces.
class RecordedRows : public BoardRows {
 public:
  WriteResult add(std::span<const Cell> rows) override {
    // Only adds that go well are counted, so with failAfter at 1 the first is recorded and each
    // one after it fails with ENOSPC.
    if (failAfter >= 0 && added_ >= failAfter) return {WriteResult::Kind::failed, ENOSPC};
    ++added_;
    // The span must hold whole rows, as subspan may not reach past its end.
    for (std::size_t at = 0; at < rows.size(); at += screenColumns) {
      std::string row;
      for (const Cell& cell : rows.subspan(at, screenColumns))
        row += static_cast<char>(cell.character);
      // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the row becomes
      // an empty string.
      row.erase(row.find_last_not_of(' ') + 1);
      shown.push_back(row);
    }
    return {};
  }
  WriteResult end() override {
    shown.push_back("<end>");
    return {};
  }
  void abandon() override { shown.push_back("<abandoned>"); }

  std::vector<std::string> shown;
  int failAfter = -1;  // the adds that go well before one fails; -1: all do

 private:
  int added_ = 0;
};

using Shown = std::vector<std::string>;

TEST(ViewerTest, ShowsEachFileInTurnAndNamesTheOnesItCannotRead) {
  MemoryFileSystem files("/board");
  files.addFile("/board/one.ans", "one\r\n");
  // The text stops at the 0x1A byte: "record" behind it must not show up among the rows.
  files.addFile("/srv/two.ans",
                "two\r\n\x1a"
                "record");
  files.addFile("/board/cut.ans", "cut");
  // The very first read fails, so nothing of "cut" is shown.
  files.injectFault("/board/cut.ans", FileCall::read, 1, FileFault::mediaError);
  RecordedRows rows;
  const std::vector<std::string> names = {"one.ans", "missing.ans", "/srv/two.ans", "cut.ans"};

  const ViewEnding ending = viewBoardFiles(names, files, rows);

  // Four names give four ends: a file that is missing or fails at its read still ends its turn,
  // with no rows before it.
  EXPECT_EQ(rows.shown, (Shown{"one", "<end>", "<end>", "two", "<end>", "<end>"}));
  EXPECT_EQ(ending.stderrText(),
            "tintwell: cannot read 'missing.ans': file not found\n"
            "tintwell: cannot read 'cut.ans': disk-media error\n");
  // One unreadable file is enough for status 1, even though others were shown.
  EXPECT_EQ(ending.status, 1);
  EXPECT_EQ(files.openHandleCount(), 0);
}

TEST(ViewerTest, AnOutputThatCannotBeWrittenEndsTheView) {
  MemoryFileSystem files("/board");
  std::string many;
  for (int i = 0; i < 200; ++i) many += "\r\n";
  files.addFile("/board/one.ans", many);
  files.addFile("/board/two.ans", "two");
  RecordedRows rows;
  // The error needs a second add to show itself, which is why the first file is 200 lines long.
  rows.failAfter = 1;
  const std::vector<std::string> names = {"one.ans", "two.ans"};

  const ViewEnding ending = viewBoardFiles(names, files, rows);

  EXPECT_EQ(ending.stderrText(), "tintwell: write error: No space left on device\n");
  EXPECT_EQ(ending.status, 1);
  EXPECT_EQ(files.openHandleCount(), 0);
}

// A signal ends the view at the read it cuts: the output's colours are given back,
// the file is closed, and the ending is the signal's.
TEST(ViewerTest, ASignalEndsTheViewAtOnce) {
  MemoryFileSystem files("/board");
  files.addFile("/board/one.ans", "one\r\n");
  files.addFile("/board/two.ans", "two\r\n");
  // Reads are counted across files: the third falls in two.ans, before any of its rows is shown.
  files.interruptAtRead(3, SIGTERM);
  RecordedRows rows;
  const std::vector<std::string> names = {"one.ans", "two.ans", "one.ans"};

  const ViewEnding ending = viewBoardFiles(names, files, rows);

  // The view stops with abandon in place of end, and the third name, which would show "one" again,
  // is never reached.
  EXPECT_EQ(rows.shown, (Shown{"one", "<end>", "<abandoned>"}));
  EXPECT_EQ(ending.stderrText(), "tintwell: ended by signal 15\n");
  EXPECT_EQ(ending.status, 128 + SIGTERM);
  EXPECT_EQ(files.openHandleCount(), 0);
}

TEST(ViewerTest, ColoursWhenAskedOrWhenTheTerminalHasThem) {
  const TerminalFacts colourTerminal{std::nullopt, 256, true};
  // Differs from colourTerminal in its first fact alone, so that fact must be what turns automatic
  // colour off.
  const TerminalFacts noColorSet{"1", 256, true};
  const TerminalFacts cannotPlaceCursor{std::nullopt, std::nullopt, false};
  struct Case {
    ViewColour choice;
    bool terminal;
    TerminalFacts facts;
    bool colour;
  };
  // Automatic needs both a terminal and facts that allow colour; always and never each win against
  // facts that point the other way.
  const Case cases[] = {
      {ViewColour::automatic, true, colourTerminal, true},
      {ViewColour::automatic, false, colourTerminal, false},
      {ViewColour::automatic, true, noColorSet, false},
      {ViewColour::automatic, true, cannotPlaceCursor, false},
      {ViewColour::always, false, noColorSet, true},
      {ViewColour::never, true, colourTerminal, false},
  };
  for (const Case& c : cases) {
    // The cases have no names, so a failure is traced by its index in the table.
    SCOPED_TRACE(static_cast<int>(&c - cases));
    EXPECT_EQ(viewsInColour(c.choice, c.terminal, c.facts), c.colour);
  }
}

}  // namespace
}  // namespace tintwell
