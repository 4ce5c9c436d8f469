// SPDX-License-Identifier: MIT
#include "convert/line_reader.h"

#include <new>
#include <optional>
#include <string_view>

#include "convert/block_scan.h"
#include "convert/file_fault_codes.h"
#include "convert/open_file_table.h"
#include "convert/utf8_to_cp437.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

constexpr char endOfFileByte = 0x1A;

// Whether a byte can be taken from the block. Refills it when it is used up; the
// end of the data or a 0x1A ends the reading, and the 0x1A stays unread.
bool hasByte(ReadBlock& block, std::string_view name) {
  if (block.ended()) return false;
  if (block.empty()) {
    if (FaultReport fault = block.refill(); fault != FileFault::none)
      raiseRunError(transferFailure(fault), name);
    if (block.ended()) return false;
  }
  if (*block.begin() == endOfFileByte) {
    block.endHere();
    return false;
  }
  return true;
}

void keep(std::string_view name, std::string& line, const char* bytes, std::size_t count) {
  if (line.size() + count >= longestText) raiseRunError(ErrorCode::illegalFunctionCall, name);
  line.append(bytes, count);
}

// The common line, plain bytes then its line end, all in the block already: taken
// at once, where it stands.
std::optional<std::string_view> takeWholeLine(ReadBlock& block, LoneLineFeed loneLineFeed) {
  const char* start = block.begin();
  PlainLineEnd found = findPlainLineEnd(start, block.end(), loneLineFeed == LoneLineFeed::endsLine);
  const auto length = static_cast<std::size_t>(found.stop - start);
  if (!found.next || length >= longestText) return std::nullopt;
  block.consume(found.next);
  return std::string_view(start, length);
}

// Takes the byte at the front of the block.
char takeByte(ReadBlock& block) {
  const char byte = *block.begin();
  block.consume(block.begin() + 1);
  return byte;
}

// Gathers bytes up to a CR that ends the line, or to the end of the data. A lone LF
// ends the line too when `loneLineFeed` says so; otherwise it puts the line in the
// state where a following CR is data. A NUL is dropped. While the rule is still to
// be decided, the first CR or LF decides it.
void gatherLine(ReadBlock& block, std::string_view name, std::string& line,
                LoneLineFeed& loneLineFeed) {
  bool afterLineFeed = false;
  while (hasByte(block, name)) {
    if (!afterLineFeed) {
      const char* start = block.begin();
      const char* stop = findStopByte(start, block.end());
      keep(name, line, start, static_cast<std::size_t>(stop - start));
      block.consume(stop);
      if (block.empty() || *stop == endOfFileByte) continue;
    }
    char byte = takeByte(block);
    if (loneLineFeed == LoneLineFeed::firstLineEnd && (byte == '\r' || byte == '\n'))
      loneLineFeed = byte == '\n' ? LoneLineFeed::endsLine : LoneLineFeed::ordinary;
    if (byte == '\r' && !afterLineFeed) {
      if (hasByte(block, name) && *block.begin() == '\n') takeByte(block);
      return;
    }
    if (byte == '\n' && loneLineFeed == LoneLineFeed::endsLine) return;
    if (byte != '\0') keep(name, line, &byte, 1);
    afterLineFeed = byte == '\n';
  }
}

}  // namespace

LineReader::LineReader(OpenFileTable& table, LoneLineFeed loneLineFeed)
    : table_(table), loneLineFeed_(loneLineFeed) {}

ReadBlock& LineReader::block() {
  return table_.readBlock(ticket_, path_);
}

void LineReader::open(std::string_view path) {
  path_ = path;
  ticket_ = table_.openFile(path, FileMode::reading);
}

void LineReader::settleLineFeed(const ReadBlock& block) {
  if (loneLineFeed_ != LoneLineFeed::firstLineEnd) return;
  const char* from = block.begin();
  const char* const end = block.end();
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
  return !hasByte(block(), path_);
}

std::string LineReader::readLine() {
  std::string spill;
  return std::string(readLine(spill));
}

std::string_view LineReader::readLine(std::string& spill) {
  ReadBlock& read = block();
  if (!hasByte(read, path_)) raiseRunError(ErrorCode::inputPastEndOfFile, path_);
  settleLineFeed(read);
  if (std::optional<std::string_view> whole = takeWholeLine(read, loneLineFeed_)) return *whole;
  spill.clear();
  try {
    gatherLine(read, path_, spill, loneLineFeed_);
  } catch (const std::bad_alloc&) {
    raiseRunError(ErrorCode::outOfStringSpace, path_);
  }
  return spill;
}

LineReader::Ahead LineReader::ahead() {
  ReadBlock& read = block();
  if (!hasByte(read, path_)) return {};
  // The block has the slack a scan of 64 bytes reads past its end.
  const BytesBeforeEndByte before = bytesBeforeEndByte(read.begin(), read.end());
  const bool whole = before.size == static_cast<std::size_t>(read.end() - read.begin());
  return {{read.begin(), before.size}, whole && read.filledWhole(), before.nonAscii};
}

std::int64_t LineReader::modifiedNanoseconds() {
  return table_.fileSystem().status(table_.resolvedName(ticket_.number)).modifiedNanoseconds;
}

void LineReader::close() {
  const FileTicket ticket = ticket_;
  ticket_ = {};
  if (std::optional<FileFailure> failure = table_.closeFile(ticket)) raiseRunError(*failure, path_);
}

}  // namespace tintwell
