// SPDX-License-Identifier: MIT
// --check predicts the run: over many configurations mixing good entries with every
// kind of failing one, it tells exactly the failures that --keep-going meets, in
// the same words, with the same status.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "control/program.h"
#include "control/run.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::crlfLines;

constexpr int configurations = 300;
constexpr std::size_t textLimit = 32767;
const std::size_t redPrefix = std::string("\x1b[0;31m").size();

// The folder's files: bulletins good, empty and too long, a read-only output and a
// read-only folder, links to follow and one planted in a shared folder.
struct Board : testing::RunFixture {
  Board(const std::string& configuration, RunSettings settings)
      : RunFixture({}, std::move(settings)) {
    files.addFile("/work/tintwell.cfg", configuration);
    files.addFile("/work/news.txt", crlfLines({"Board news", "More news"}));
    files.addFile("/work/empty.txt", "");
    files.addFile("/work/long.txt", crlfLines({"short", std::string(textLimit, 'x')}));
    files.addFile("/work/edge.txt", crlfLines({std::string(textLimit - redPrefix + 1, 'y')}));
    files.addFile("/work/fits.txt", crlfLines({std::string(textLimit - redPrefix, 'z')}));
    files.addFile("/work/locked.ans", "old");
    files.makeReadOnly("/work/locked.ans");
    files.makeDirectory("/work/ro");
    files.makeReadOnly("/work/ro");
    files.addFile("/work/board/target.ans", "old");
    files.addSymbolicLink("/work/board/target.ans", "/work/link.ans");
    files.makeDirectory("/tmp");
    files.setPermissions("/tmp", 01777);
    files.setOwner("/tmp", 0, 0);
    files.addSymbolicLink("/work/board/target.ans", "/tmp/theirs.ans");
    files.setOwner("/tmp/theirs.ans", 65534, 65534);
  }
};

// One entry line of a kind, the `index`-th of its configuration; `earlier` are the
// outputs of the entries before it.
std::string entryOf(int kind, int index, const std::vector<std::string>& earlier) {
  const std::string n = std::to_string(index);
  switch (kind) {
    case 0:
      return "news.txt out" + n + ".ans red";
    case 1:
      return "absent.txt a" + n + ".ans red";
    case 2:
      return "empty.txt e" + n + ".ans red";
    case 3:
      return "news.txt b" + n + ".ans Redd blue";
    case 4:
      return "news.txt bad.name" + n + ".ans red";
    case 5:
      return "news.txt news.txt red";
    case 6:
      return earlier.empty() ? "news.txt tintwell.cfg red"
                             : earlier.back() + " chain" + n + ".ans green";
    case 7:
      return "news.txt locked.ans red";
    case 8:
      return "news.txt ro/o" + n + ".ans red";
    case 9:
      return "news.txt none/o" + n + ".ans red";
    case 10:
      return "long.txt l" + n + ".ans red";
    case 11:
      return "edge.txt g" + n + ".ans red";
    case 12:
      return "fits.txt f" + n + ".ans red";
    case 13:
      return "news.txt link.ans red";
    case 14:
      return "news.txt /tmp/theirs.ans red";
    case 15:
      return "news.txt";
    default:
      return "news.txt out" + n + ".ans xm blue";
  }
}

constexpr int kinds = 17;

TEST(CheckAgreesTest, CheckTellsWhatAKeepGoingRunMeets) {
  std::mt19937 random(20261226);
  std::uniform_int_distribution<int> entryCount(1, 6);
  std::uniform_int_distribution<int> entryKind(0, kinds - 1);
  int disagreements = 0;
  for (int made = 0; made < configurations; ++made) {
    std::string configuration;
    std::vector<std::string> outputs;
    const int count = entryCount(random);
    for (int index = 0; index < count; ++index) {
      const std::string line = entryOf(entryKind(random), index, outputs);
      configuration += line + "\r\n";
      const std::size_t space = line.find(' ');
      const std::size_t second = line.find(' ', space + 1);
      if (second != std::string::npos)
        outputs.push_back(line.substr(space + 1, second - space - 1));
    }
    SCOPED_TRACE(configuration);
    RunSettings check;
    check.check = true;
    RunSettings keepGoing;
    keepGoing.keepGoing = true;
    Board checked(configuration, check);
    Board run(configuration, keepGoing);
    const int checkStatus = runProgram(checked.run);
    const int runStatus = runProgram(run.run);
    EXPECT_EQ(checkStatus, runStatus);
    EXPECT_EQ(checked.run.stderrText(), run.run.stderrText());
    if (checkStatus != runStatus || checked.run.stderrText() != run.run.stderrText())
      ++disagreements;
  }
  EXPECT_EQ(disagreements, 0) << "of " << configurations << " configurations";
}

}  // namespace
}  // namespace tintwell
