// SPDX-License-Identifier: MIT
#include "convert/line_writer.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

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
  return table_.openEntry(fileNumber_, FileMode::writing, path_);
}

void LineWriter::open(std::string_view path) {
  path_ = path;
  fileNumber_ = table_.openFile(path, FileMode::writing);
}

void LineWriter::writeLine(std::string_view text) {
  writeLine({}, text);
}

void LineWriter::writeLine(std::string_view prefix, std::string_view text) {
  if (prefix.size() + text.size() > longestText)
    raiseRunError(ErrorCode::illegalFunctionCall, path_);
  writePieces(prefix, text);
}

void LineWriter::handOver(const char* data, std::size_t size) {
  if (std::optional<FileFailure> failure = table_.handOver(fileNumber_, data, size)) {
    if (!table_.entry(fileNumber_)) fileNumber_ = 0;
    raiseRunError(*failure, path_);
  }
}

// Copies the pieces and the line end into the buffer, writing it out whenever it is
// full. A line longer than what is left of the block is split across write-outs,
// whatever the block's size.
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
  for (std::string_view piece : {first, second, lineEnd}) writeBytes(piece);
}

void LineWriter::writeBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    OpenFile& open = file();
    const std::size_t count = std::min(fileBufferSize - open.fill, bytes.size());
    std::memcpy(open.buffer.get() + open.fill, bytes.data(), count);
    open.fill += count;
    bytes.remove_prefix(count);
    if (open.fill < fileBufferSize) return;
    // The block counts as handed over from here, so a failed one is never written again.
    open.fill = 0;
    handOver(open.buffer.get(), fileBufferSize);
  }
}

void LineWriter::close() {
  int fileNumber = fileNumber_;
  fileNumber_ = 0;
  if (std::optional<FileFailure> failure = table_.closeFile(fileNumber))
    raiseRunError(*failure, path_);
}

}  // namespace tintwell
