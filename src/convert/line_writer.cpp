// SPDX-License-Identifier: MIT
#include "convert/line_writer.h"

#include <algorithm>
#include <cstring>

#include "convert/file_fault_codes.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

constexpr std::string_view lineEnd = "\r\n";

// A colour prefix is a few bytes: a plain loop beats a library call for it.
char* copyShort(std::string_view piece, char* to) {
  for (char byte : piece) *to++ = byte;
  return to;
}

}  // namespace

LineWriter::LineWriter(OpenFileTable& table) : table_(table) {}

OpenFile& LineWriter::file() {
  OpenFile* open = table_.entry(fileNumber_);
  if (!open || open->mode != FileMode::writing) raiseRunError(ErrorCode::badFileNameOrNumber);
  return *open;
}

void LineWriter::open(std::string_view path) {
  int fileNumber = table_.reserve(path, FileMode::writing);
  OpenFile& open = *table_.entry(fileNumber);
  FileSystem& files = table_.fileSystem();
  OpenResult result = files.openForWriting(open.resolvedName);
  if (result.fault != FileFault::none) {
    table_.discard(fileNumber);
    raiseRunError(writeOpenFailureCode(result.fault));
  }
  open.handle = result.handle;
  open.pendingCut = true;
  if (!open.identity) open.identity = files.identify(open.resolvedName);
  fileNumber_ = fileNumber;
}

void LineWriter::writeLine(std::string_view text) {
  writeLine({}, text);
}

void LineWriter::writeLine(std::string_view prefix, std::string_view text) {
  if (prefix.size() + text.size() > longestText) raiseRunError(ErrorCode::illegalFunctionCall);
  writePieces(prefix, text);
}

void LineWriter::handOver(const char* data, std::size_t size) {
  if (std::optional<ErrorCode> failure = table_.handOver(fileNumber_, data, size)) {
    if (!table_.entry(fileNumber_)) fileNumber_ = 0;
    raiseRunError(*failure);
  }
}

// Copies the pieces and the line end into the buffer, writing it out whenever it is
// full; what is left after a write-out goes to the platform directly when it is a
// block or more.
void LineWriter::writePieces(std::string_view first, std::string_view second) {
  OpenFile& held = file();
  // Most lines fit in what is left of the buffer.
  if (held.fill + first.size() + second.size() + lineEnd.size() < fileBufferSize) {
    char* to = held.buffer.get() + held.fill;
    to = copyShort(first, to);
    to = std::copy(second.begin(), second.end(), to);
    *to++ = '\r';
    *to++ = '\n';
    held.fill = static_cast<std::size_t>(to - held.buffer.get());
    return;
  }
  std::string_view pieces[] = {first, second, lineEnd};
  std::size_t remaining = first.size() + second.size() + lineEnd.size();
  for (std::size_t i = 0; i < 3; ++i) {
    std::string_view piece = pieces[i];
    while (!piece.empty()) {
      OpenFile& open = file();
      std::size_t room = fileBufferSize - open.fill;
      std::size_t count = std::min(room, piece.size());
      std::memcpy(open.buffer.get() + open.fill, piece.data(), count);
      open.fill += count;
      piece.remove_prefix(count);
      remaining -= count;
      if (open.fill < fileBufferSize) continue;
      open.fill = 0;
      handOver(open.buffer.get(), fileBufferSize);
      if (remaining < fileBufferSize) continue;
      handOver(piece.data(), piece.size());
      for (std::size_t j = i + 1; j < 3; ++j) handOver(pieces[j].data(), pieces[j].size());
      return;
    }
  }
}

void LineWriter::writeBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    OpenFile& open = file();
    const std::size_t count = std::min(fileBufferSize - open.fill, bytes.size());
    std::memcpy(open.buffer.get() + open.fill, bytes.data(), count);
    open.fill += count;
    bytes.remove_prefix(count);
    if (open.fill < fileBufferSize) return;
    open.fill = 0;
    handOver(open.buffer.get(), fileBufferSize);
  }
}

void LineWriter::close() {
  int fileNumber = fileNumber_;
  fileNumber_ = 0;
  if (std::optional<ErrorCode> failure = table_.closeFile(fileNumber)) raiseRunError(*failure);
}

}  // namespace tintwell
