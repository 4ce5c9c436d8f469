// SPDX-License-Identifier: MIT
#include "convert/line_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::MemoryFileSystem;

// The output file of a copy of `source`, by the copy loop or line by line, and the
// failure that ended it with the file it names.
struct CopyResult {
  std::string output;
  std::optional<ErrorCode> failure;
  std::string failedFile;
};

// Every scan of the read block that this build has and this machine runs.
std::vector<BlockScan> runnableScans() {
  std::vector<BlockScan> scans;
  for (BlockScan scan : allBlockScans)
    if (blockScanRuns(scan)) scans.push_back(scan);
  return scans;
}

CopyResult copyFile(const std::string& source, const std::string& prefix, LoneLineFeed loneLineFeed,
                    bool lineByLine, BlockScan scan = fastestBlockScan(),
                    std::size_t freeSpace = static_cast<std::size_t>(-1)) {
  MemoryFileSystem files;
  files.addFile("/work/in.txt", source);
  // Written in place, as a device is: what the copy wrote before a failure stays
  // there to be looked at.
  files.addDevice("/work/out.txt");
  files.setFreeSpace(freeSpace);
  OpenFileTable table(files);
  LineReader reader(table, loneLineFeed);
  LineWriter writer(table);
  reader.open("in.txt");
  writer.open("out.txt");
  CopyResult result;
  try {
    if (!lineByLine) {
      copyLines(reader, writer, prefix, nullptr, scan);
    } else {
      while (!reader.atEnd()) writer.writeLine(prefix, reader.readLine());
    }
  } catch (const RunError& failure) {
    result.failure = failure.code();
    result.failedFile = failure.file();
  }
  table.closeAllFiles();
  result.output = files.content("/work/out.txt").value_or("");
  return result;
}

// Plain lines of every length up to 70, with a lone CR, an LF, a NUL or a 0x1A now and
// then: over three blocks, so that every kind of line end meets a block boundary.
std::string mixedSource() {
  const std::string odd[] = {"\r", "\n", std::string(1, '\0'), "\r\r\n", "\n\r", "\r\n\n"};
  std::string source;
  for (std::size_t i = 0; source.size() < 3 * fileBufferSize + 5000; ++i) {
    source.append(i % 71, static_cast<char>('a' + i % 26));
    source += i % 13 == 0 ? odd[(i / 13) % 6] : "\r\n";
  }
  return source + "last" + "\x1a" + "gone\r\n";
}

// Every byte value at every place in a 64-byte stretch, among plain bytes, with a
// NUL in every 8 bytes after them; again over a block boundary.
std::string everyByteSource() {
  std::string source;
  for (int offset = 0; offset < 64; ++offset) {
    for (int value = 0; value < 256; ++value) {
      source.append(static_cast<std::size_t>(offset), 'x');
      source += static_cast<char>(value);
      source += value % 3 ? "y\r\n" : "\n\r";
    }
  }
  for (std::size_t i = 0; i < 2000; ++i) source += i % 8 ? static_cast<char>('a' + i % 7) : '\0';
  std::string shifted(fileBufferSize - source.size() % fileBufferSize - 40, 'z');
  return source + shifted + source;
}

// The copy loop writes what a loop of atEnd, readLine and writeLine writes, with
// every scan, under both line-end rules and with short and long prefixes.
TEST(LineCopyTest, WritesWhatTheLineByLineLoopWrites) {
  const std::string sources[] = {
      "",
      "a\r\nb\r\n",
      "a\r\nb",
      "a\rb\r",
      "a\r\r\nb\n\rc\r\n",
      "a\nb\n",
      std::string("a\0b\r\n\0\r\n", 9),
      std::string("a\n\0\rb\n\n\rc\r\n\0\0\0\r\n\n\r\n", 19),
      "a\x1a"
      "b\r\n",
      "\r\n\r\n\n\n\r\r",
      mixedSource(),
      "a\n" + mixedSource(),
      everyByteSource(),
  };
  const std::string prefixes[] = {"", "\x1b[0;31m", std::string(40, 'p') + "m"};
  for (LoneLineFeed rule :
       {LoneLineFeed::ordinary, LoneLineFeed::endsLine, LoneLineFeed::firstLineEnd}) {
    for (const std::string& prefix : prefixes) {
      for (const std::string& source : sources) {
        CopyResult expected = copyFile(source, prefix, rule, true);
        for (BlockScan scan : runnableScans()) {
          CopyResult copied = copyFile(source, prefix, rule, false, scan);
          EXPECT_EQ(copied.failure, std::nullopt);
          EXPECT_TRUE(copied.output == expected.output)
              << blockScanName(scan) << " scan, source of " << source.size() << " bytes, prefix "
              << prefix.size() << " rule " << static_cast<int>(rule);
        }
      }
    }
  }
}

// A line too long to read, or to write behind its prefix, fails with 5 where the
// line-by-line loop fails, on the same file, and the lines before it are kept.
TEST(LineCopyTest, TheTextLimitFailsWith5AtTheSameLine) {
  const std::string prefix = "\x1b[0;31m";
  const std::string before = "kept\r\n";
  struct Row {
    std::string prefix;
    std::size_t length;
    bool fits;
  };
  const Row rows[] = {
      {prefix, 32767 - prefix.size(), true},
      {prefix, 32768 - prefix.size(), false},
      {"", 32766, true},
      {"", 32767, false},
  };
  for (const Row& row : rows) {
    // With NULs, which do not count, the line is as long in kept bytes.
    std::string line(row.length, 'y');
    std::string withNuls = line;
    for (std::size_t at = 100; at < withNuls.size(); at += 1000) withNuls.insert(at, 1, '\0');
    for (const std::string& text : {line, withNuls}) {
      std::string source = before + text + "\r\nafter\r\n";
      CopyResult expected = copyFile(source, row.prefix, LoneLineFeed::ordinary, true);
      for (BlockScan scan : runnableScans()) {
        CopyResult copied = copyFile(source, row.prefix, LoneLineFeed::ordinary, false, scan);
        EXPECT_EQ(copied.failure,
                  row.fits ? std::nullopt : std::optional(ErrorCode::illegalFunctionCall))
            << row.length;
        EXPECT_TRUE(copied.output == expected.output) << row.length;
        EXPECT_EQ(copied.failedFile, expected.failedFile) << row.length;
        if (!row.fits) {
          EXPECT_EQ(copied.output, row.prefix + "kept\r\n");
        }
      }
    }
  }
}

// A full medium stops the copy with 61 and leaves an exact prefix of the whole output.
TEST(LineCopyTest, ADiskFullRunLeavesAnExactPrefixOfTheOutput) {
  const std::string source = mixedSource();
  const std::string whole = copyFile(source, "\x1b[0;31m", LoneLineFeed::ordinary, false).output;
  for (std::size_t room : {std::size_t{0}, std::size_t{1000}, fileBufferSize + 7}) {
    CopyResult copied =
        copyFile(source, "\x1b[0;31m", LoneLineFeed::ordinary, false, fastestBlockScan(), room);
    EXPECT_EQ(copied.failure, ErrorCode::diskFull) << room;
    EXPECT_EQ(copied.failedFile, "out.txt") << room;
    EXPECT_TRUE(copied.output == whole.substr(0, room)) << room;
  }
}

}  // namespace
}  // namespace tintwell
