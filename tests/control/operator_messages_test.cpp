// SPDX-License-Identifier: MIT
// The mistakes operators make, and the line that tells each: its error number and
// meaning as always, and after them what was found to cause it.

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>

#include "control/program.h"
#include "control/run.h"
#include "core/run_settings.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::crlfLines;

// One row of the table. The last two members have defaults, so a case that needs neither settings
// nor a special file system stops after its line.
struct Mistake {
  const char* name;
  std::optional<std::string> configuration;  // none: there is no tintwell.cfg
  std::string line;                          // what stderr gets
  RunSettings settings = {};
  // Runs after the configuration and news.txt are in place, so it can change the folder, the
  // medium or the current directory around them. The loop skips it when it is empty, since calling
  // an empty std::function throws.
  std::function<void(testing::MemoryFileSystem&)> setUp = {};
};

// An old news.ans whose replacement meets `error` when it takes the output's name.
std::function<void(testing::MemoryFileSystem&)> renameFails(int error) {
  // Captures the error number by value because the returned function is called after renameFails
  // has returned.
  return [error](testing::MemoryFileSystem& files) {
    files.addFile("/work/news.ans", "yesterday");
    // The fault is set on the output's path, not on a temporary one, and the 1 makes the first
    // rename fail. EBUSY and EXDEV both come out as error 57, so only the reason in brackets tells
    // the two cases apart.
    files.injectFault("/work/news.ans", testing::FileCall::rename, 1,
                      {FileFault::deviceError, error});
  };
}

// The run would look in /work anyway. What changes is that the folder has been named, so the hint
// about -C DIR is gone from the expected line.
RunSettings fromDirectory() {
  RunSettings settings;
  settings.directory = "/work";
  return settings;
}

// Each case compares the whole of stderr, so a reason that appears where it does not belong fails
// as surely as a missing one. The exit status is not looked at here.
TEST(OperatorMessagesTest, TellsTheMistakeBehindEachFailure) {
  // Fields are split at spaces and taken by place, which explains the words quoted. "news.txt my
  // news.ans yellow" gives source news.txt, output my and colour news.ans, so news.ans is the bad
  // colour. "# Night news red" gives source #, output Night and colour news. "# tonight" has two
  // fields and fails for want of a third, and an entry split by TABs is a single field. The long
  // name is 126 letters plus ".ans", 130 bytes, one over the limit of 129. The last case is a good
  // run and must print nothing.
  const Mistake mistakes[] = {
      {"a name with a space", crlfLines({"news.txt my news.ans yellow"}),
       "tintwell: tintwell.cfg, line 1: bad colour \"news.ans\" (fields are split by spaces: a "
       "name cannot hold one)\n"},
      {"a comment begun with #", crlfLines({"# Night news red"}),
       "tintwell: tintwell.cfg, line 1: bad colour \"news\" (a comment begins with ~, not #)\n"},
      {"a # comment of two words", crlfLines({"news.txt news.ans red", "# tonight"}),
       "tintwell: tintwell.cfg, line 2: error 5: illegal function call (an entry needs a source, "
       "an output and a colour; a comment begins with ~, not #)\n"},
      {"fields split by TABs", crlfLines({"news.txt\tnews.ans\tred"}),
       "tintwell: tintwell.cfg, line 1: error 5: illegal function call (an entry needs a source, "
       "an output and a colour; fields are split by spaces: a TAB is part of a field)\n"},
      {"a TAB after the colour", crlfLines({"news.txt news.ans red\t"}),
       "tintwell: tintwell.cfg, line 1: bad colour \"red\\x09\" (did you mean \"red\"?) (fields "
       "are split by spaces: a TAB is part of a field)\n"},
      {"two dots in a name", crlfLines({"news.2024.txt news.ans red"}),
       "tintwell: tintwell.cfg, line 1: news.2024.txt: error 64: bad file name (a name may hold "
       "one dot at most)\n"},
      {"a leading dot", crlfLines({"news.txt .news red"}),
       "tintwell: tintwell.cfg, line 1: .news: error 64: bad file name (a name may not begin "
       "with a dot)\n"},
      {"a refused byte", crlfLines({"news.txt news+old.ans red"}),
       "tintwell: tintwell.cfg, line 1: news+old.ans: error 64: bad file name (a name may not "
       "hold \"+\"; refused are \" + , : ; < = > [ ] | * ? and control bytes)\n"},
      {"a control byte", crlfLines({"news.txt news\x01.ans red"}),
       "tintwell: tintwell.cfg, line 1: news\\x01.ans: error 64: bad file name (a name may not "
       "hold \"\\x01\"; refused are \" + , : ; < = > [ ] | * ? and control bytes)\n"},
      {"above the root", crlfLines({"news.txt ../../news.ans red"}),
       "tintwell: tintwell.cfg, line 1: ../../news.ans: error 64: bad file name (\"..\" would "
       "climb above the root)\n"},
      {"a name too long", crlfLines({"news.txt " + std::string(126, 'n') + ".ans red"}),
       "tintwell: tintwell.cfg, line 1: " + std::string(126, 'n') +
           ".ans: error 64: bad file name (a name may be 129 bytes at most)\n"},
      {"a drive letter", crlfLines({"news.txt C:news.ans red"}),
       "tintwell: tintwell.cfg, line 1: C:news.ans: error 68: device unavailable (there are no "
       "drive letters here)\n"},
      {"an output that is its own source", crlfLines({"news.txt news.txt red"}),
       "tintwell: tintwell.cfg, line 1: news.txt: error 55: file already open (the output is "
       "the entry's source)\n"},
      {"an output that is the configuration", crlfLines({"news.txt ./tintwell.cfg red"}),
       "tintwell: tintwell.cfg, line 1: ./tintwell.cfg: error 55: file already open (the output "
       "is the configuration itself)\n"},
      {"a file error without -k", crlfLines({"news.txt news.ans red", "news.txt no/out.ans red"}),
       "tintwell: tintwell.cfg, line 2: no/out.ans: error 76: path not found\n"},
      {"a missing bulletin", crlfLines({"absent.txt news.ans red"}),
       "tintwell: tintwell.cfg, line 1: absent.txt: bulletin not found or empty\n"},
      {"an empty bulletin", crlfLines({"empty.txt news.ans red"}),
       "tintwell: tintwell.cfg, line 1: empty.txt: bulletin not found or empty (the file is "
       "empty)\n",
       {},
       [](testing::MemoryFileSystem& files) { files.addFile("/work/empty.txt", ""); }},
      {"a FIFO for a bulletin", crlfLines({"news.pipe news.ans red"}),
       "tintwell: tintwell.cfg, line 1: news.pipe: bulletin not found or empty (a FIFO, not an "
       "ordinary file)\n",
       {},
       [](testing::MemoryFileSystem& files) { files.addFifo("/work/news.pipe", true); }},
      {"a socket for a bulletin", crlfLines({"news.sock news.ans red"}),
       "tintwell: tintwell.cfg, line 1: news.sock: bulletin not found or empty (a socket, not "
       "an ordinary file)\n",
       {},
       [](testing::MemoryFileSystem& files) { files.addSocket("/work/news.sock"); }},
      {"a device for a bulletin", crlfLines({"null.dev news.ans red"}),
       "tintwell: tintwell.cfg, line 1: null.dev: bulletin not found or empty (a device, not "
       "an ordinary file)\n",
       {},
       [](testing::MemoryFileSystem& files) { files.addDevice("/work/null.dev"); }},
      {"no configuration", std::nullopt,
       "tintwell: tintwell.cfg: configuration not found or empty (looked in /work; name the "
       "board's folder with -C DIR)\n"},
      {"no configuration in the folder of -C", std::nullopt,
       "tintwell: tintwell.cfg: configuration not found or empty (looked in /work)\n",
       fromDirectory()},
      // The system's own reason for what it refused.
      {"an output folder the user may not write",
       crlfLines({"news.txt ro/out.ans red"}),
       "tintwell: tintwell.cfg, line 1: ro/out.ans: error 75: path/file access error "
       "(permission denied)\n",
       {},
       [](testing::MemoryFileSystem& files) {
         // The folder exists but refuses new files, which gives error 75. A folder that does not
         // exist, such as no/ in an earlier case, gives 76.
         files.makeDirectory("/work/ro");
         files.makeReadOnly("/work/ro");
       }},
      {"an output on a read-only file system",
       crlfLines({"news.txt news.ans red"}),
       "tintwell: tintwell.cfg, line 1: news.ans: error 70: permission denied (read-only file "
       "system)\n",
       {},
       [](testing::MemoryFileSystem& files) { files.writeProtectMedium(); }},
      {"an output that is a folder",
       crlfLines({"news.txt old red"}),
       "tintwell: tintwell.cfg, line 1: old: error 75: path/file access error (is a "
       "directory)\n",
       {},
       [](testing::MemoryFileSystem& files) { files.makeDirectory("/work/old"); }},
      {"a FIFO without a reader",
       crlfLines({"news.txt fifo red"}),
       "tintwell: tintwell.cfg, line 1: fifo: error 71: disk not ready (no such device or "
       "address: a FIFO that no process reads; start its reader first)\n",
       {},
       [](testing::MemoryFileSystem& files) { files.addFifo("/work/fifo", false); }},
      {"a socket as the output",
       crlfLines({"news.txt sock red"}),
       "tintwell: tintwell.cfg, line 1: sock: error 71: disk not ready (no such device or "
       "address: a socket, which takes no file; name a file instead)\n",
       {},
       [](testing::MemoryFileSystem& files) { files.addSocket("/work/sock"); }},
      {"a device that is not there",
       crlfLines({"news.txt tty red"}),
       "tintwell: tintwell.cfg, line 1: tty: error 71: disk not ready (no such device or "
       "address: a FIFO that no process reads, or a device that is not there)\n",
       {},
       [](testing::MemoryFileSystem& files) {
         // The path is known as a device, and its first open then fails with ENXIO. A FIFO without
         // a reader and a socket get advice of their own for the same reason text; here the line
         // has to name both causes it could have.
         files.addDevice("/work/tty");
         files.injectFault("/work/tty", testing::FileCall::open, 1, {FileFault::notReady, ENXIO});
       }},
      {"a bind-mounted output",
       crlfLines({"news.txt news.ans red"}),
       "tintwell: tintwell.cfg, line 1: news.ans: error 57: device I/O error (device or resource "
       "busy)\n",
       {},
       renameFails(EBUSY)},
      {"an output on another file system",
       crlfLines({"news.txt news.ans red"}),
       "tintwell: tintwell.cfg, line 1: news.ans: error 57: device I/O error (invalid "
       "cross-device link)\n",
       {},
       renameFails(EXDEV)},
      {"a deleted current directory",
       crlfLines({"news.txt news.ans red"}),
       "tintwell: tintwell.cfg: error 68: device unavailable (the current folder was removed; "
       "run it in one that exists)\n",
       {},
       [](testing::MemoryFileSystem& files) { files.setCurrentDirectory(std::nullopt); }},
      {"a fault with no known cause",
       crlfLines({"news.txt news.ans red"}),
       "tintwell: tintwell.cfg, line 1: news.ans: error 57: device I/O error\n",
       {},
       [](testing::MemoryFileSystem& files) {
         // The fault sits on the folder, where the temporary file is made, yet the line names the
         // entry's output. No errno is given with it, so nothing may follow "device I/O error".
         files.injectFault("/work", testing::FileCall::createTemporary, 1, FileFault::deviceError);
       }},
      {"a good run", crlfLines({"news.txt news.ans red"}), ""},
  };
  for (const Mistake& mistake : mistakes) {
    SCOPED_TRACE(mistake.name);
    // A fresh file system for each case keeps faults, special files and a lost current directory
    // from reaching the next one.
    testing::RunFixture fixture({}, mistake.settings);
    // An empty optional leaves the file out altogether; an empty string would make a file with no
    // bytes instead.
    if (mistake.configuration) fixture.files.addFile("/work/tintwell.cfg", *mistake.configuration);
    // The source is there in every case, so an entry that names news.txt fails for its own mistake
    // and not for a missing bulletin.
    fixture.files.addFile("/work/news.txt", crlfLines({"Board news"}));
    if (mistake.setUp) mistake.setUp(fixture.files);
    runProgram(fixture.run);
    EXPECT_EQ(fixture.run.stderrText(), mistake.line);
  }
}

// --check tells what the run would meet, in the same words.
TEST(OperatorMessagesTest, TheCheckTellsTheSystemsReasonAsTheRunDoes) {
  // The entry and the folder are those of the unwritable folder case above, and the expected line
  // is the same to the byte. A check with its own wording, or one that left out the system's
  // reason, would fail here.
  RunSettings settings;
  settings.check = true;
  testing::RunFixture fixture({}, settings);
  fixture.files.addFile("/work/tintwell.cfg", crlfLines({"news.txt ro/out.ans red"}));
  fixture.files.addFile("/work/news.txt", crlfLines({"Board news"}));
  fixture.files.makeDirectory("/work/ro");
  // --check writes no output, so it has to find this refusal without making one.
  fixture.files.makeReadOnly("/work/ro");
  runProgram(fixture.run);
  EXPECT_EQ(fixture.run.stderrText(),
            "tintwell: tintwell.cfg, line 1: ro/out.ans: error 75: path/file access error "
            "(permission denied)\n");
}

// A configuration named elsewhere is looked for in its own folder.
TEST(OperatorMessagesTest, TellsTheFolderAMissingConfigurationWasLookedForIn) {
  struct Case {
    const char* configuration;
    std::string line;
  };
  // A relative name is taken from the current folder, so boards/news.cfg is looked for in
  // /work/boards; an absolute one keeps its own folder, /srv. The hint about -C DIR stays in both
  // lines, since no directory was set.
  const Case cases[] = {
      {"boards/news.cfg",
       "tintwell: boards/news.cfg: configuration not found or empty (looked in /work/boards; "
       "name the board's folder with -C DIR)\n"},
      {"/srv/news.cfg",
       "tintwell: /srv/news.cfg: configuration not found or empty (looked in /srv; name the "
       "board's folder with -C DIR)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configuration);
    RunSettings settings;
    // The line begins with the name just as it is given here, while the full folder appears only
    // in the brackets.
    settings.configurationFile = c.configuration;
    testing::RunFixture fixture({}, settings);
    // Both folders are made, so only the file is missing and the message is about the
    // configuration, not about a path.
    fixture.files.makeDirectory("/work/boards");
    fixture.files.makeDirectory("/srv");
    runProgram(fixture.run);
    EXPECT_EQ(fixture.run.stderrText(), c.line);
  }
}

}  // namespace
}  // namespace tintwell
