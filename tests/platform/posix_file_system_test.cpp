// SPDX-License-Identifier: MIT
#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "convert/file_fault_codes.h"
#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "convert/probe.h"
#include "core/run_error.h"
#include "platform/signals.h"
#include "support/child_process.h"
#include "support/failure.h"
#include "support/real_folder_test.h"

namespace tintwell {
namespace {

using testing::failureOf;

namespace fs = std::filesystem;

// The real file system, in a fresh folder.
class PosixFilesTest : public RealFolderTest {
 protected:
  PosixFileSystem files;
  OpenFileTable table{files};
};

TEST_F(PosixFilesTest, ReadsLinesOfRealFiles) {
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  };
  // Forty long lines cross the 1 MiB block the reader is filled in.
  const std::string longLine(30000, 'x');
  std::string manyLong;
  for (int line = 0; line < 40; ++line) manyLong += longLine + "\r\n";
  const Case cases[] = {
      {"", {}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a\nb\n"}},
      {"a\x1a"
       "b\r\n",
       {"a"}},
      {longLine + "\r\n" + longLine + "\r\n" + longLine + "\ry",
       {longLine, longLine, longLine, "y"}},
      {manyLong + "y",
       [&] {
         std::vector<std::string> lines(40, longLine);
         lines.push_back("y");
         return lines;
       }()},
  };
  for (const Case& c : cases) {
    const std::string& content = c.content;
    const std::vector<std::string>& expected = c.lines;
    writeFile("in.txt", content);
    LineReader reader(table);
    reader.open(path("in.txt"));
    std::vector<std::string> lines;
    while (!reader.atEnd()) lines.push_back(reader.readLine());
    reader.close();
    EXPECT_EQ(lines, expected);
  }
}

// Bytes behind an end-of-file byte are read ahead but never taken; closing the
// reader drops them and writes nothing, even when the file could not be written.
TEST_F(PosixFilesTest, ClosingAReaderWithBytesLeftBehindTheEndByteWritesNothing) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
  };
  const std::string text(1500, 't');
  const std::string longLine = std::string(30000, 'x') + "\r\n";
  std::string record = "SAUCE00";
  record.resize(128, ' ');
  const Case cases[] = {
      {"padding", "a\r\n\x1a" + std::string(600, 'b'), {"a"}},
      {"trailing record", text + "\r\n\x1a" + record, {text}},
      {"end byte in a later block",
       longLine + longLine + longLine + "\x1a" + std::string(600, 'y'),
       {longLine.substr(0, 30000), longLine.substr(0, 30000), longLine.substr(0, 30000)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile("in.txt", c.content);
    LineReader reader(table);
    std::vector<std::string> lines;
    std::optional<ErrorCode> failure = failureOf([&] {
      reader.open(path("in.txt"));
      while (!reader.atEnd()) lines.push_back(reader.readLine());
      reader.close();
    });
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(lines.size(), c.lines.size());
    EXPECT_TRUE(lines == c.lines);
    EXPECT_EQ(contentOf("in.txt"), c.content);
    EXPECT_EQ(table.openCount(), 0);
  }
}

// An output that is a symbolic link is written through, creating the file it names
// when that is missing; a loop of links is refused.
TEST_F(PosixFilesTest, OutputsThatAreSymbolicLinks) {
  struct Case {
    const char* name;
    std::string target;  // the link's target, relative to the folder
    bool targetExists;
    std::optional<ErrorCode> failure;
  };
  const Case cases[] = {
      {"link to an existing file", "target.ans", true, std::nullopt},
      {"dangling link", "target.ans", false, std::nullopt},
      {"dangling link into a missing directory", "nodir/target.ans", false,
       ErrorCode::pathNotFound},
      {"loop of links", "out.ans", false, ErrorCode::tooManyFiles},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path("out.ans"));
    fs::remove(path("target.ans"));
    if (c.targetExists) writeFile("target.ans", "old content that is cut away");
    fs::create_symlink(c.target, path("out.ans"));
    LineWriter writer(table);
    std::optional<ErrorCode> failure = failureOf([&] {
      writer.open(path("out.ans"));
      writer.writeLine("new");
      writer.close();
    });
    EXPECT_EQ(failure, c.failure);
    if (!c.failure) {
      EXPECT_TRUE(fs::is_symlink(path("out.ans")));
      EXPECT_EQ(contentOf("target.ans"), "new\r\n");
    }
    EXPECT_EQ(table.openCount(), 0);
  }
}

TEST_F(PosixFilesTest, WritesEveryByteHandedOverOnceClosed) {
  writeFile("out.txt", std::string(200000, 'o'));
  LineWriter writer(table);
  writer.open(path("out.txt"));
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    std::string text(i % 97 * 7, static_cast<char>('a' + i % 26));
    writer.writeLine("\x1b[1;31m", text);
    expected += "\x1b[1;31m" + text + "\r\n";
  }
  writer.writeLine(std::string(32000, 'L'));
  expected += std::string(32000, 'L') + "\r\n";
  writer.close();
  EXPECT_EQ(contentOf("out.txt"), expected);

  LineWriter unwritten(table);
  unwritten.open(path("out.txt"));
  unwritten.close();
  EXPECT_EQ(contentOf("out.txt"), "");
}

TEST_F(PosixFilesTest, OpenFailuresOfRealFiles) {
  fs::create_directory(path("sub"));
  LineReader reader(table);
  LineWriter writer(table);
  EXPECT_EQ(failureOf([&] { reader.open(path("missing.txt")); }), ErrorCode::fileNotFound);
  EXPECT_EQ(failureOf([&] { reader.open(path("nodir/a.txt")); }), ErrorCode::pathNotFound);
  EXPECT_EQ(failureOf([&] { reader.open(path("sub")); }), ErrorCode::pathFileAccessError);
  EXPECT_EQ(failureOf([&] { writer.open(path("nodir/a.txt")); }), ErrorCode::pathNotFound);
  EXPECT_EQ(failureOf([&] { writer.open(path("sub")); }), ErrorCode::pathFileAccessError);
  writeFile("plain", "x");
  EXPECT_EQ(failureOf([&] { writer.open(path("plain/a.txt")); }), ErrorCode::pathNotFound);
  EXPECT_EQ(table.openCount(), 0);
}

TEST_F(PosixFilesTest, SymbolicAndHardLinksToAnOpenFileConflict) {
  writeFile("source.txt", "line\r\n");
  fs::create_symlink(path("source.txt"), path("soft.txt"));
  fs::create_hard_link(path("source.txt"), path("hard.txt"));
  LineReader reader(table);
  reader.open(path("source.txt"));
  for (const char* alias : {"soft.txt", "hard.txt"})
    EXPECT_EQ(failureOf([&] { LineWriter(table).open(path(alias)); }), ErrorCode::fileAlreadyOpen)
        << alias;
  reader.close();
  EXPECT_EQ(contentOf("source.txt"), "line\r\n");
}

TEST_F(PosixFilesTest, ProbesRealFilesLeavingNothingBehind) {
  writeFile("full.txt", "x");
  writeFile("eof.txt", "\x1a");
  writeFile("empty.txt", "");
  ::chmod(path("empty.txt").c_str(), 0444);
  fs::create_directory(path("sub"));
  EXPECT_TRUE(probeFile(table, path("full.txt")));
  EXPECT_TRUE(probeFile(table, path("eof.txt")));
  EXPECT_FALSE(probeFile(table, path("empty.txt")));
  EXPECT_FALSE(probeFile(table, path("missing.txt")));
  EXPECT_FALSE(fs::exists(path("missing.txt")));
  EXPECT_TRUE(fs::exists(path("empty.txt")));
  EXPECT_EQ(failureOf([&] { probeFile(table, path("nodir/x.txt")); }), ErrorCode::pathNotFound);
  EXPECT_EQ(failureOf([&] { probeFile(table, path("sub")); }), ErrorCode::pathFileAccessError);
  EXPECT_EQ(table.openCount(), 0);
}

// The probe opens the file its walk found and hands it to the source's open: a
// stranger's link put in its place in a shared folder since is never followed.
TEST_F(PosixFilesTest, AProbedSourceReplacedByAStrangersLinkIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "a stranger's link takes the superuser to make";
  fs::create_directory(path("shared"));
  ::chmod(path("shared").c_str(), 01777);
  writeFile("shared/news.txt", "news\r\n");
  writeFile("secret.txt", "secret\r\n");
  ASSERT_TRUE(probeFile(table, path("shared/news.txt")));
  fs::remove(path("shared/news.txt"));
  fs::create_symlink(path("secret.txt"), path("shared/news.txt"));
  ASSERT_EQ(::lchown(path("shared/news.txt").c_str(), 65534, 65534), 0);
  LineReader reader(table, LoneLineFeed::ordinary);
  reader.open(path("shared/news.txt"));
  EXPECT_EQ(reader.readLine(), "news");
  reader.close();
  EXPECT_EQ(table.openCount(), 0);
  // Probed again now, the stranger's link is refused.
  EXPECT_EQ(failureOf([&] { probeFile(table, path("shared/news.txt")); }),
            updateOpenFailureCode(FileFault::linkInSharedFolder));
}

TEST_F(PosixFilesTest, ADirectoryRefusingNewFilesWhereTheMachineRefuses) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not refuse the superuser";
  fs::create_directory(path("ro"));
  ::chmod(path("ro").c_str(), 0555);
  EXPECT_EQ(failureOf([&] { probeFile(table, path("ro/x.txt")); }), ErrorCode::pathFileAccessError);
  EXPECT_EQ(failureOf([&] { LineWriter(table).open(path("ro/x.txt")); }),
            ErrorCode::pathFileAccessError);
}

TEST_F(PosixFilesTest, AFullDeviceFailsWith61) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no writable /dev/full here";
  LineWriter writer(table);
  writer.open("/dev/full");
  std::optional<ErrorCode> failure = failureOf([&] {
    for (int i = 0; i < 1000; ++i) writer.writeLine(std::string(100, 'f'));
    writer.close();
  });
  EXPECT_EQ(failure, ErrorCode::diskFull);
  EXPECT_EQ(table.openCount(), 0);
}

// Under the run's signal watch, in a child so the signal stays out of other tests.
TEST_F(PosixFilesTest, AnOutputWhoseReaderHasGoneFailsWith57) {
  const std::string fifo = path("out.ans");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int status = testing::waitStatusOfChild([&] {
    SignalWatch signals;
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    LineWriter writer(table);
    std::optional<ErrorCode> failure = failureOf([&] {
      writer.open(fifo);
      ::close(reader);
      writer.writeLine("to nobody");
      writer.close();
    });
    return failure ? toInt(*failure) : 0;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), toInt(ErrorCode::deviceIoError));
}

// Once the run is ending on a signal, closing an output that takes nothing more (a
// pipe whose reader does not read) gives up after a moment instead of holding the
// end of the run back for as long as the reader sleeps.
TEST_F(PosixFilesTest, ClosingAStalledOutputAfterASignalDoesNotHang) {
  const std::string fifo = path("out.ans");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int status = testing::waitStatusOfChild([&] {
    alarm(20);  // a hang ends the child, by the default action
    SignalWatch signals;
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int filler = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    LineWriter writer(table);
    writer.open(fifo);
    writer.writeLine("held back");
    std::raise(SIGTERM);
    std::optional<ErrorCode> failure = failureOf([&] { writer.close(); });
    ::close(reader);
    ::close(filler);
    return failure ? toInt(*failure) : 0;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), toInt(ErrorCode::deviceIoError));
}

TEST_F(PosixFilesTest, TheCurrentDirectoryIsLearnt) {
  EXPECT_EQ(files.currentDirectory().path, fs::current_path().string());
}

// A name below the current directory is looked up from it, as the walk takes it: the
// folder's name, changed since the run learnt it, does not change which file it is.
class PosixFilesInTheRunsFolderTest : public RealFolderRunTest {};

TEST_F(PosixFilesInTheRunsFolderTest, ANameBelowTheCurrentDirectoryIsLookedUpFromIt) {
  writeFile("news.txt", "news\r\n");
  PosixFileSystem files;
  const std::string learnt = files.currentDirectory().path;
  const std::string moved = learnt + "-moved";
  ASSERT_EQ(::rename(learnt.c_str(), moved.c_str()), 0);
  const FileStatus found = files.status(learnt + "/news.txt");
  const FileStatus elsewhere = files.status(moved + "/news.txt");
  ASSERT_EQ(::rename(moved.c_str(), learnt.c_str()), 0);
  EXPECT_EQ(found.fault, FileFault::none);
  EXPECT_EQ(found.identity, elsewhere.identity);
}

}  // namespace
}  // namespace tintwell
