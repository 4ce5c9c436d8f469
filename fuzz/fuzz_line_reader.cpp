// SPDX-License-Identifier: MIT
// Any bytes as a text file, read line by line and checked against a plain
// byte-at-a-time reading of the same rules; then copied whole by the copy loop of a
// conversion, with every scan of the read block that this build has and this
// machine runs, whose output is checked against the same reading. The first input byte
// picks how many bytes each platform read delivers (its low seven bits, 0 for whole
// reads), whether a lone LF ends a line (its high bit) and the prefix (its lowest
// bit: a short one or one past the wide moves).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/line_copy.h"
#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "copy_files.h"
#include "core/run_error.h"
#include "support/memory_file_system.h"

namespace {

using tintwell::ErrorCode;
using tintwell::LoneLineFeed;

constexpr std::size_t lineLimit = 32767;

// A line ends at a CR that does not follow an ordinary LF (and takes one LF after
// it), at an LF when LF ends lines, or at the end of the data; 0x1A ends the data;
// NUL bytes are dropped.
// When the first line end decides, an LF before any CR makes the file LF text.
std::vector<std::string> expectedLines(std::string_view data, LoneLineFeed loneLineFeed) {
  data = data.substr(0, data.find('\x1a'));
  if (loneLineFeed == LoneLineFeed::firstLineEnd) {
    std::size_t firstEnd = data.find_first_of("\r\n");
    loneLineFeed = firstEnd != std::string_view::npos && data[firstEnd] == '\n'
                       ? LoneLineFeed::endsLine
                       : LoneLineFeed::ordinary;
  }
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < data.size()) {
    std::string line;
    bool afterLineFeed = false;
    while (at < data.size()) {
      char byte = data[at++];
      if (byte == '\n' && loneLineFeed == LoneLineFeed::endsLine) break;
      if (byte == '\r' && !afterLineFeed) {
        if (at < data.size() && data[at] == '\n') ++at;
        break;
      }
      if (byte != '\0') line += byte;
      afterLineFeed = byte == '\n';
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void check(bool condition) {
  if (!condition) std::abort();
}

void checkReading(const std::string& content, std::size_t chunk, LoneLineFeed loneLineFeed,
                  const std::vector<std::string>& expected) {
  tintwell::testing::MemoryFileSystem files("/fuzz");
  files.addFile("/fuzz/in.txt", content);
  files.setReadChunk(chunk);
  tintwell::OpenFileTable table(files);
  tintwell::LineReader reader(table, loneLineFeed);
  reader.open("in.txt");
  std::size_t count = 0;
  std::string spill;
  std::string_view line;
  while (!reader.atEnd()) {
    check(count < expected.size());
    try {
      line = reader.readLine(spill);
    } catch (const tintwell::RunError& error) {
      check(error.code() == ErrorCode::illegalFunctionCall && expected[count].size() >= lineLimit);
      return;
    }
    check(line == expected[count]);
    ++count;
  }
  check(count == expected.size());
  check(reader.atEnd());
  try {
    reader.readLine(spill);
    check(false);
  } catch (const tintwell::RunError& error) {
    check(error.code() == ErrorCode::inputPastEndOfFile);
  }
  reader.close();
  check(table.openCount() == 0);
}

// The copy writes every line behind the prefix, and stops with code 5 at the first
// line that is too long to read or to write, keeping the lines before it.
void checkCopy(const std::string& content, std::size_t chunk, LoneLineFeed loneLineFeed,
               const std::string& prefix, const std::vector<std::string>& expected,
               tintwell::BlockScan scan) {
  std::string output;
  bool tooLong = false;
  for (const std::string& line : expected) {
    if (line.size() >= lineLimit || prefix.size() + line.size() > lineLimit) {
      tooLong = true;
      break;
    }
    output += prefix + line + "\r\n";
  }
  tintwell::fuzzing::CopyFiles copy(content, chunk, loneLineFeed);
  try {
    tintwell::copyLines(copy.reader, copy.writer, prefix, nullptr, scan);
    check(!tooLong);
  } catch (const tintwell::RunError& error) {
    check(tooLong && error.code() == ErrorCode::illegalFunctionCall);
  }
  check(copy.output() == output);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  std::size_t chunk = bytes[0] & 0x3F;
  if (chunk == 0) chunk = tintwell::fileBufferSize;
  LoneLineFeed loneLineFeed = bytes[0] & 0x80   ? LoneLineFeed::endsLine
                              : bytes[0] & 0x40 ? LoneLineFeed::firstLineEnd
                                                : LoneLineFeed::ordinary;
  std::string prefix = bytes[0] & 1 ? "\x1b[0;31m" : std::string(40, 'p') + "m";
  std::string content(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  std::vector<std::string> expected = expectedLines(content, loneLineFeed);
  checkReading(content, chunk, loneLineFeed, expected);
  for (tintwell::BlockScan scan : tintwell::allBlockScans)
    if (tintwell::blockScanRuns(scan))
      checkCopy(content, chunk, loneLineFeed, prefix, expected, scan);
  return 0;
}
