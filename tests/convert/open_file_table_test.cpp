#include "convert/open_file_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/name_resolution.h"
#include "convert/probe.h"
#include "core/run_error.h"
#include "support/failure.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::failureOf;

using testing::FileCall;
using testing::MemoryFileSystem;

TEST(NameResolutionTest, ResolvesOrRefusesNames) {
  struct Case {
    std::string name;
    std::string resolved;  // empty: fails with `code`
    ErrorCode code = ErrorCode::badFileName;
  };
  const Case cases[] = {
      {"news.txt", "/work/news.txt"},
      {"News.TXT", "/work/News.TXT"},  // no upper-casing here
      {"/abs/a.b", "/abs/a.b"},
      {"sub\\deep/x.txt", "/work/sub/deep/x.txt"},
      {"./a/../b.txt", "/work/b.txt"},
      {"../up.txt", "/up.txt"},
      {"bulletin10", "/work/bulletin10"},  // no eight-dot-three form
      {"a//b", "/work/a/b"},
      {"", "", ErrorCode::badFileNameOrNumber},
      {"c:news.txt", "", ErrorCode::deviceUnavailable},
      {"C:\\news.txt", "", ErrorCode::deviceUnavailable},
      {"../../../x", "", ErrorCode::badFileName},
      {"/..", "", ErrorCode::badFileName},
      {"bulletin10.txt.bak", ""},
      {".hidden", ""},
      {"dir/.cfg/x", ""},
      {"...", ""},
      {"a*.txt", ""},
      {"a?.txt", ""},
      {"tab\there", ""},
      {"ab:c", ""},
      {"a\"b", ""},
      {"a+b", ""},
      {"a,b", ""},
      {"a;b", ""},
      {"a<b", ""},
      {"a=b", ""},
      {"a>b", ""},
      {"a[b", ""},
      {"a]b", ""},
      {"a|b", ""},
      {std::string(129, 'n'), "/work/" + std::string(129, 'n')},
      {std::string(130, 'n'), ""},
      {"/" + std::string(128, 'n'), "/" + std::string(128, 'n')},
      {"/" + std::string(129, 'n'), ""},
      {std::string(130, 'n') + "/..", "/work"},
  };
  for (const Case& c : cases) {
    MemoryFileSystem files;
    std::string resolved;
    std::optional<ErrorCode> failure = failureOf([&] { resolved = resolveName(c.name, files); });
    if (c.resolved.empty()) {
      EXPECT_EQ(failure, c.code) << c.name;
    } else {
      EXPECT_EQ(failure, std::nullopt) << c.name;
      EXPECT_EQ(resolved, c.resolved) << c.name;
    }
  }
}

// The checks look at the name as written, not at where the run happens to be.
TEST(NameResolutionTest, TheCurrentDirectoryIsNotChecked) {
  MemoryFileSystem files("/home/u/.config/" + std::string(200, 'd'));
  EXPECT_EQ(resolveName("a.txt", files), "/home/u/.config/" + std::string(200, 'd') + "/a.txt");
  files.setCurrentDirectory(std::nullopt);
  EXPECT_EQ(failureOf([&] { resolveName("a.txt", files); }), ErrorCode::deviceUnavailable);
  EXPECT_EQ(resolveName("/a.txt", files), "/a.txt");
}

TEST(OpenFileTableTest, TheConflictTable) {
  enum Op { read, write, probe };
  struct Case {
    Op first;
    Op second;
    bool conflicts;
  };
  const Case cases[] = {
      {read, read, false}, {read, probe, false}, {read, write, true},
      {write, read, true}, {write, probe, true}, {write, write, true},
  };
  for (const Case& c : cases) {
    MemoryFileSystem files;
    files.addFile("/work/news.txt", "a\r\n");
    OpenFileTable table(files);
    LineReader reader(table);
    LineWriter writer(table);
    if (c.first == read) reader.open("news.txt");
    if (c.first == write) writer.open("news.txt");
    // The same file by another spelling of its name.
    std::optional<ErrorCode> failure = failureOf([&] {
      if (c.second == read) LineReader(table).open("/work/./x/../news.txt");
      if (c.second == write) LineWriter(table).open("/work/news.txt");
      if (c.second == probe) probeFile(table, "\\work\\news.txt");
    });
    EXPECT_EQ(failure, c.conflicts ? std::optional(ErrorCode::fileAlreadyOpen) : std::nullopt)
        << c.first << " then " << c.second;
  }
}

TEST(OpenFileTableTest, ALinkToAnOpenFileIsTheSameFile) {
  MemoryFileSystem files;
  files.addFile("/work/source.txt", "a\r\n");
  files.addLink("/work/source.txt", "/work/alias.txt");
  OpenFileTable table(files);
  LineReader reader(table);
  reader.open("source.txt");
  EXPECT_EQ(failureOf([&] { LineWriter(table).open("alias.txt"); }), ErrorCode::fileAlreadyOpen);
  EXPECT_EQ(files.content("/work/source.txt"), "a\r\n");
}

TEST(OpenFileTableTest, FileNumbersRunOutAfter255AndTheLowestFreeIsTaken) {
  MemoryFileSystem files;
  files.addFile("/work/f.txt", "a\r\n");
  OpenFileTable table(files);
  std::vector<LineReader> readers(255, LineReader(table));
  for (LineReader& reader : readers) reader.open("f.txt");
  EXPECT_EQ(table.openCount(), 255);
  EXPECT_EQ(failureOf([&] { LineReader(table).open("f.txt"); }), ErrorCode::badFileNameOrNumber);
  EXPECT_EQ(failureOf([&] { probeFile(table, "f.txt"); }), ErrorCode::badFileNameOrNumber);
  readers[9].close();
  int before = files.openHandleCount();
  readers[9].open("f.txt");
  EXPECT_EQ(files.openHandleCount(), before + 1);
  EXPECT_NE(table.entry(10), nullptr);
  EXPECT_EQ(table.closeAllFiles(), std::nullopt);
  EXPECT_EQ(files.openHandleCount(), 0);
}

TEST(ProbeTest, PresentAbsentAndTheirFailures) {
  struct Case {
    std::string path;
    std::optional<bool> present;  // nothing: fails with `code`
    ErrorCode code = ErrorCode::illegalFunctionCall;
  };
  const Case cases[] = {
      {"full.txt", true},
      {"eof.txt", true},
      {"readonly.txt", true},
      {"empty.txt", false},
      {"readonly-empty.txt", false},
      {"missing.txt", false},
      {"nodir/missing.txt", std::nullopt, ErrorCode::pathNotFound},
      {"ro/missing.txt", std::nullopt, ErrorCode::pathFileAccessError},
      {"ro/inside.txt", true},
      {"crowded/missing.txt", std::nullopt, ErrorCode::tooManyFiles},
      {"sub", std::nullopt, ErrorCode::pathFileAccessError},
      {"", std::nullopt, ErrorCode::badFileNameOrNumber},
      {"a*.txt", std::nullopt, ErrorCode::badFileName},
  };
  for (const Case& c : cases) {
    MemoryFileSystem files;
    files.addFile("/work/full.txt", "x");
    files.addFile("/work/eof.txt", "\x1a");
    files.addFile("/work/readonly.txt", "text");
    files.makeReadOnly("/work/readonly.txt");
    files.addFile("/work/empty.txt", "");
    files.addFile("/work/readonly-empty.txt", "");
    files.makeReadOnly("/work/readonly-empty.txt");
    files.addFile("/work/ro/inside.txt", "y");
    files.makeReadOnly("/work/ro");
    files.markDirectoryFull("/work/crowded");
    files.makeDirectory("/work/sub");
    OpenFileTable table(files);
    bool present = false;
    std::optional<ErrorCode> failure = failureOf([&] { present = probeFile(table, c.path); });
    if (c.present) {
      EXPECT_EQ(failure, std::nullopt) << c.path;
      EXPECT_EQ(present, *c.present) << c.path;
    } else {
      EXPECT_EQ(failure, c.code) << c.path;
    }
    EXPECT_EQ(table.openCount(), 0) << c.path;
    EXPECT_FALSE(files.exists("/work/missing.txt"));
    EXPECT_EQ(files.content("/work/empty.txt"), "");
    EXPECT_EQ(files.content("/work/readonly.txt"), "text");
  }
}

TEST(ProbeTest, AFileBeingReadCanBeProbedAndDeviceFaultsKeepTheirCodes) {
  MemoryFileSystem files;
  files.addFile("/work/tintwell.cfg", "a b c\r\n");
  OpenFileTable table(files);
  LineReader reader(table);
  reader.open("tintwell.cfg");
  EXPECT_TRUE(probeFile(table, "tintwell.cfg"));

  struct Case {
    FileFault fault;
    ErrorCode code;
  };
  const Case cases[] = {
      {FileFault::writeProtected, ErrorCode::permissionDenied},
      {FileFault::sharingViolation, ErrorCode::permissionDenied},
      {FileFault::tooManyFiles, ErrorCode::tooManyFiles},
      {FileFault::notReady, ErrorCode::diskNotReady},
      {FileFault::mediaError, ErrorCode::diskMediaError},
      {FileFault::deviceError, ErrorCode::deviceIoError},
      {FileFault::notFound, ErrorCode::fileNotFound},
      {FileFault::other, ErrorCode::pathFileAccessError},
  };
  for (const Case& c : cases) {
    MemoryFileSystem faulty;
    faulty.injectFault("/work/x.txt", FileCall::examine, 1, c.fault);
    OpenFileTable faultyTable(faulty);
    EXPECT_EQ(failureOf([&] { probeFile(faultyTable, "x.txt"); }), c.code);
    EXPECT_EQ(faultyTable.openCount(), 0);
  }
}

TEST(ProbeTest, AWriteProtectedMediumRefusesANewFileWith70) {
  MemoryFileSystem files;
  files.writeProtectMedium();
  OpenFileTable table(files);
  EXPECT_EQ(failureOf([&] { probeFile(table, "new.txt"); }), ErrorCode::permissionDenied);
}

}  // namespace
}  // namespace tintwell
