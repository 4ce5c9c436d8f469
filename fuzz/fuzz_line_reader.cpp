// Any bytes as a text file, read line by line and checked against a plain
// byte-at-a-time reading of the same rules. The first input byte picks how many
// bytes each platform read delivers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "chunked_file_system.h"
#include "convert/line_reader.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"

namespace {

using tintwell::ErrorCode;

constexpr std::size_t lineLimit = 32767;

// A line ends at a CR that does not follow an LF (and takes one LF after it), or at
// the end of the data; 0x1A ends the data; NUL bytes are dropped.
std::vector<std::string> expectedLines(std::string_view data) {
  data = data.substr(0, data.find('\x1a'));
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < data.size()) {
    std::string line;
    bool afterLineFeed = false;
    while (at < data.size()) {
      char byte = data[at++];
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  std::size_t chunk = bytes[0] == 0 ? tintwell::fileBufferSize : bytes[0];
  std::string content(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  std::vector<std::string> expected = expectedLines(content);

  tintwell::fuzzing::ChunkedFileSystem files("/fuzz/in.txt", content, chunk);
  tintwell::OpenFileTable table(files);
  tintwell::LineReader reader(table);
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
      return 0;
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
  return 0;
}
