// SPDX-License-Identifier: MIT
#include "convert/line_reader.h"

#include <new>
#include <optional>
#include <string_view>

#include "convert/block_scan.h"
#include "convert/file_fault_codes.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

constexpr char endOfFileByte = 0x1A;

// Whether a byte can be taken at the entry's position. Refills the buffer when it is
// used up; the end of the data or a 0x1A sets the end flag, and the 0x1A stays unread.
bool hasByte(FileSystem& files, OpenFile& open) {
  if (open.endFlag) return false;
  if (open.position == open.fill) {
    TransferResult result = files.read(open.handle, open.buffer.get(), fileBufferSize);
    if (result.fault != FileFault::none)
      raiseRunError(transferFailureCode(result.fault), open.name);
    open.position = 0;
    open.fill = result.count;
    if (result.count == 0) {
      open.endFlag = true;
      return false;
    }
  }
  if (open.buffer[open.position] == endOfFileByte) {
    open.endFlag = true;
    return false;
  }
  return true;
}

void keep(const OpenFile& open, std::string& line, const char* bytes, std::size_t count) {
  if (line.size() + count >= longestText) raiseRunError(ErrorCode::illegalFunctionCall, open.name);
  line.append(bytes, count);
}

// The common line, plain bytes then its line end, all in the buffer already: taken
// at once, where it stands.
std::optional<std::string_view> takeWholeLine(OpenFile& open, LoneLineFeed loneLineFeed) {
  const char* start = open.buffer.get() + open.position;
  PlainLineEnd found = findPlainLineEnd(start, open.buffer.get() + open.fill,
                                        loneLineFeed == LoneLineFeed::endsLine);
  const auto length = static_cast<std::size_t>(found.stop - start);
  if (!found.next || length >= longestText) return std::nullopt;
  open.position += static_cast<std::size_t>(found.next - start);
  return std::string_view(start, length);
}

// Gathers bytes up to a CR that ends the line, or to the end of the data. A lone LF
// ends the line too when `loneLineFeed` says so; otherwise it puts the line in the
// state where a following CR is data. A NUL is dropped. While the rule is still to
// be decided, the first CR or LF decides it.
void gatherLine(FileSystem& files, OpenFile& open, std::string& line, LoneLineFeed& loneLineFeed) {
  bool afterLineFeed = false;
  while (hasByte(files, open)) {
    if (!afterLineFeed) {
      const char* start = open.buffer.get() + open.position;
      const char* stop = findStopByte(start, open.buffer.get() + open.fill);
      keep(open, line, start, static_cast<std::size_t>(stop - start));
      open.position += static_cast<std::size_t>(stop - start);
      if (open.position == open.fill || *stop == endOfFileByte) continue;
    }
    char byte = open.buffer[open.position++];
    if (loneLineFeed == LoneLineFeed::firstLineEnd && (byte == '\r' || byte == '\n'))
      loneLineFeed = byte == '\n' ? LoneLineFeed::endsLine : LoneLineFeed::ordinary;
    if (byte == '\r' && !afterLineFeed) {
      if (hasByte(files, open) && open.buffer[open.position] == '\n') ++open.position;
      return;
    }
    if (byte == '\n' && loneLineFeed == LoneLineFeed::endsLine) return;
    if (byte != '\0') keep(open, line, &byte, 1);
    afterLineFeed = byte == '\n';
  }
}

}  // namespace

LineReader::LineReader(OpenFileTable& table, LoneLineFeed loneLineFeed)
    : table_(table), loneLineFeed_(loneLineFeed) {}

OpenFile& LineReader::file() {
  return table_.openEntry(fileNumber_, FileMode::reading, path_);
}

void LineReader::open(std::string_view path) {
  path_ = path;
  fileNumber_ = table_.openFile(path, FileMode::reading);
}

void LineReader::settleLineFeed(OpenFile& open) {
  if (loneLineFeed_ != LoneLineFeed::firstLineEnd) return;
  const char* from = open.buffer.get() + open.position;
  const char* const end = open.buffer.get() + open.fill;
  for (;;) {
    const char* stop = findStopByte(from, end);
    if (stop == end || *stop == endOfFileByte) return;  // not known from this block
    if (*stop != '\0') {
      loneLineFeed_ = *stop == '\n' ? LoneLineFeed::endsLine : LoneLineFeed::ordinary;
      return;
    }
    from = stop + 1;
  }
}

bool LineReader::atEnd() {
  return !hasByte(table_.fileSystem(), file());
}

std::string LineReader::readLine() {
  std::string spill;
  return std::string(readLine(spill));
}

std::string_view LineReader::readLine(std::string& spill) {
  OpenFile& open = file();
  if (!hasByte(table_.fileSystem(), open)) raiseRunError(ErrorCode::inputPastEndOfFile, path_);
  settleLineFeed(open);
  if (std::optional<std::string_view> whole = takeWholeLine(open, loneLineFeed_)) return *whole;
  spill.clear();
  try {
    gatherLine(table_.fileSystem(), open, spill, loneLineFeed_);
  } catch (const std::bad_alloc&) {
    raiseRunError(ErrorCode::outOfStringSpace, path_);
  }
  return spill;
}

LineReader::Ahead LineReader::ahead() {
  OpenFile& open = file();
  if (!hasByte(table_.fileSystem(), open)) return {};
  const std::string_view held(open.buffer.get() + open.position, open.fill - open.position);
  const std::size_t endOfData = held.find(endOfFileByte);
  if (endOfData != std::string_view::npos) return {held.substr(0, endOfData), false};
  return {held, open.fill == fileBufferSize};
}

void LineReader::close() {
  int fileNumber = fileNumber_;
  fileNumber_ = 0;
  if (std::optional<ErrorCode> failure = table_.closeFile(fileNumber))
    raiseRunError(*failure, path_);
}

}  // namespace tintwell
