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

WriteBlock& LineWriter::block() {
  return table_.writeBlock(ticket_, path_);
}

void LineWriter::open(std::string_view path) {
  path_ = path;
  ticket_ = table_.openFile(path, FileMode::writing);
}

void LineWriter::writeLine(std::string_view text) {
  writeLine({}, text);
}

void LineWriter::writeLine(std::string_view prefix, std::string_view text) {
  if (prefix.size() + text.size() > longestText)
    raiseRunError(ErrorCode::illegalFunctionCall, path_);
  writePieces(prefix, text);
}

void LineWriter::writeOut() {
  if (std::optional<FileFailure> failure = table_.writeOut(ticket_)) raiseRunError(*failure, path_);
}

// Copies the pieces and the line end into the buffer, writing it out whenever it is
// full. A line longer than what is left of the block is split across write-outs,
// whatever the block's size.
void LineWriter::writePieces(std::string_view first, std::string_view second) {
  WriteBlock& held = block();
  // Most lines fit in what is left of the block.
  if (first.size() + second.size() + lineEnd.size() < held.roomLeft()) {
    char* to = copyShort(first, held.room());
    to = std::copy(second.begin(), second.end(), to);
    *to++ = '\r';
    *to++ = '\n';
    held.commit(to);
    return;
  }
  for (std::string_view piece : {first, second, lineEnd}) writeBytes(piece);
}

void LineWriter::writeBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    WriteBlock& held = block();
    const std::size_t count = std::min(held.roomLeft(), bytes.size());
    std::memcpy(held.room(), bytes.data(), count);
    held.commit(held.room() + count);
    bytes.remove_prefix(count);
    if (held.roomLeft() > 0) return;
    writeOut();
  }
}

void LineWriter::close() {
  const FileTicket ticket = ticket_;
  ticket_ = {};
  if (std::optional<FileFailure> failure = table_.closeFile(ticket)) raiseRunError(*failure, path_);
}

}  // namespace tintwell
