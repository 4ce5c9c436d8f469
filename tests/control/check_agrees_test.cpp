// SPDX-License-Identifier: MIT
// --check predicts the run: over many configurations mixing good entries with every
// kind of failing one, it tells exactly the failures that --keep-going meets, in
// the same words, with the same status.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "control/program.h"
#include "control/run.h"
#include "platform/posix_file_system.h"
#include "support/real_folder_test.h"
#include "support/run_fixture.h"
#include "support/test_platform.h"

namespace tintwell {
namespace {

using testing::crlfLines;

constexpr int configurations = 300;
constexpr std::size_t textLimit = 32767;
const std::size_t redPrefix = std::string("\x1b[0;31m").size();

// The folder's files: bulletins good, empty and too long, a read-only output and a
// read-only folder, links to follow and one planted in a shared folder; outputs the
// run writes in place (write-only, a refused rename, attributes the file system may
// refuse to carry, a FIFO that is read) and a socket that no open takes. The file
// system may refuse every change of mode.
struct Board : testing::RunFixture {
  Board(const std::string& configuration, RunSettings settings, unsigned quirks)
      : RunFixture({}, std::move(settings)) {
    files.refuseModeChanges((quirks & 1) != 0);
    files.refuseAttributes((quirks & 2) != 0);
    files.addFile("/work/wo.ans", "old");
    files.makeWriteOnly("/work/wo.ans");
    files.addFile("/work/shared.ans", "old");
    files.addFile("/work/mounted.ans", "old");
    for (int nth = 1; nth <= 6; ++nth) {
      files.injectFault("/work/shared.ans", testing::FileCall::rename, nth,
                        {FileFault::accessDenied, EPERM});
      files.injectFault("/work/mounted.ans", testing::FileCall::rename, nth,
                        {FileFault::other, EBUSY});
    }
    files.addFile("/work/acl.ans", "old");
    files.setAttribute("/work/acl.ans", "system.posix_acl_access", "u::rw-");
    files.addFifo("/work/read.fifo", true);
    files.addSocket("/work/board.sock");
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
    case 16:
      return "news.txt wo.ans red";
    case 17:
      return "news.txt shared.ans red";
    case 18:
      return "news.txt mounted.ans red";
    case 19:
      return "news.txt acl.ans red";
    case 20:
      return "news.txt read.fifo red";
    case 21:
      return "news.txt board.sock red";
    default:
      return "news.txt out" + n + ".ans xm blue";
  }
}

constexpr int kinds = 23;

TEST(CheckAgreesTest, CheckTellsWhatAKeepGoingRunMeets) {
  std::mt19937 random(20261226);
  std::uniform_int_distribution<int> entryCount(1, 6);
  std::uniform_int_distribution<int> entryKind(0, kinds - 1);
  std::uniform_int_distribution<unsigned> quirksOf(0, 3);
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
    const unsigned quirks = quirksOf(random);
    SCOPED_TRACE(configuration + "quirks " + std::to_string(quirks));
    RunSettings check;
    check.check = true;
    RunSettings keepGoing;
    keepGoing.keepGoing = true;
    Board checked(configuration, check, quirks);
    Board run(configuration, keepGoing, quirks);
    const int checkStatus = runProgram(checked.run);
    const int runStatus = runProgram(run.run);
    EXPECT_EQ(checkStatus, runStatus);
    EXPECT_EQ(checked.run.stderrText(), run.run.stderrText());
    if (checkStatus != runStatus || checked.run.stderrText() != run.run.stderrText())
      ++disagreements;
  }
  EXPECT_EQ(disagreements, 0) << "of " << configurations << " configurations";
}

// A socket bound at a path, closed with the test (its name stays in the folder).
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd_ < 0 || path.size() >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

class CheckAgreesPosixTest : public RealFolderRunTest {
 protected:
  // The status and the stderr lines of a run in the folder with these settings.
  std::pair<int, std::string> runWith(RunSettings settings) {
    PosixFileSystem files;
    testing::TestPlatform devices(files);
    tintwell::Run run(devices.platform, std::move(settings));
    const int status = runProgram(run);
    return {status, run.stderrText()};
  }
};

// A socket takes no open, so --check tells it as the run does. Whether a FIFO has a
// reader only an open would learn, and a reader takes the close of such an open for
// the end of a bulletin: --check leaves it to the run.
TEST_F(CheckAgreesPosixTest, ASocketIsToldAsTheRunTellsItAndAFifoLeftToTheRun) {
  writeFile("news.txt", crlfLines({"Board news"}));
  ASSERT_EQ(::mkfifo(path("news.fifo").c_str(), 0600), 0) << std::strerror(errno);
  BoundSocket socket(path("board.sock"));
  ASSERT_TRUE(socket.bound()) << std::strerror(errno);
  writeFile("tintwell.cfg", crlfLines({"news.txt board.sock red", "news.txt news.fifo red",
                                       "news.txt news.ans red"}));
  const std::string socketLine =
      "tintwell: tintwell.cfg, line 1: board.sock: error 71: disk not ready (no such device or "
      "address: a socket, which takes no file; name a file instead)\n";
  const std::string fifoLine =
      "tintwell: tintwell.cfg, line 2: news.fifo: error 71: disk not ready (no such device or "
      "address: a FIFO that no process reads; start its reader first)\n";

  RunSettings check;
  check.check = true;
  EXPECT_EQ(runWith(check), std::make_pair(toInt(ErrorCode::diskNotReady), socketLine));
  EXPECT_FALSE(std::filesystem::exists(path("news.ans")));
  RunSettings keepGoing;
  keepGoing.keepGoing = true;
  EXPECT_EQ(runWith(keepGoing),
            std::make_pair(toInt(ErrorCode::diskNotReady), socketLine + fifoLine));
  EXPECT_TRUE(std::filesystem::exists(path("news.ans")));
}

}  // namespace
}  // namespace tintwell
