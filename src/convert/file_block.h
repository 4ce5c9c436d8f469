// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

#include "core/file_system.h"

namespace tintwell {

// Each reader and writer holds one block of this size: the platform is asked for
// this much at a time and handed this much at a time. (The fuzz targets build with
// small blocks, so that refills and write-outs fall inside their short inputs.)
#ifndef TINTWELL_FILE_BUFFER_SIZE
#define TINTWELL_FILE_BUFFER_SIZE (1 << 20)
#endif
inline constexpr std::size_t fileBufferSize = TINTWELL_FILE_BUFFER_SIZE;
// Room after the block, so that a short piece can be moved with one wide load or
// store that may reach past its end.
inline constexpr std::size_t fileBufferSlack = 64;

// A file's block, aligned to a memory page: the system copies file data to and from
// such a block markedly faster than to one that starts elsewhere.
inline constexpr std::align_val_t fileBufferAlignment{4096};
struct FileBufferRelease {
  void operator()(char* block) const { ::operator delete[](block, fileBufferAlignment); }
};
using FileBuffer = std::unique_ptr<char[], FileBufferRelease>;
inline FileBuffer makeFileBuffer() {
  return FileBuffer(
      static_cast<char*>(::operator new[](fileBufferSize + fileBufferSlack, fileBufferAlignment)));
}

// The widest move of putPiece(), which may reach this far past a piece.
inline constexpr std::size_t widestMove = 32;
static_assert(fileBufferSlack >= widestMove,
              "putPiece() reads and writes up to 32 bytes past a piece in a file block");

// The longest piece copied in moves of widestMove bytes; a longer one goes to the
// library's copy, which is faster there than a call is dear.
inline constexpr std::size_t longestMovedPiece = 256;

// Copies a piece with wide moves that may reach up to 32 bytes past it, on both
// sides: the blocks and a padded prefix leave room for that. One move for a piece
// of a few bytes, moves of 32 bytes for a line, an exact copy for a long one.
[[gnu::always_inline]] inline char* putPiece(char* to, const char* from, std::size_t size) {
  if (size <= 16) {
    std::memcpy(to, from, 16);
  } else if (size <= longestMovedPiece) {
    for (std::size_t at = 0; at < size; at += widestMove)
      std::memcpy(to + at, from + at, widestMove);
  } else {
    std::memcpy(to, from, size);
  }
  return to + size;
}

// A reader's block: the bytes read from its file and not yet taken. Readers see
// them as a span, take bytes from its front and ask for the next block once every
// byte is taken; nothing else moves its bounds. The block's slack is readable past
// the span's end.
class ReadBlock {
 public:
  // `size`: an ordinary file's size at its open, when known.
  ReadBlock(FileSystem& files, FileHandle handle, FileBuffer buffer,
            std::optional<std::int64_t> size = std::nullopt)
      : files_(files), handle_(handle), buffer_(std::move(buffer)), size_(size) {}

  const char* begin() const { return buffer_.get() + position_; }
  const char* end() const { return buffer_.get() + fill_; }
  bool empty() const { return position_ == fill_; }
  // Whether the last read filled the whole block, so the file may hold more.
  bool filledWhole() const { return fill_ == fileBufferSize; }
  // Takes the bytes before `to`, a place in the span.
  void consume(const char* to) { position_ = static_cast<std::size_t>(to - buffer_.get()); }

  // Whether the reading is over: the end of the data, or a 0x1A that stays unread.
  bool ended() const { return ended_; }
  void endHere() { ended_ = true; }
  // Reads the next block once every byte is taken (never before): the fault of the
  // read, or none; no bytes at all end the reading. An ordinary file whose read
  // gave less than was asked, and all the bytes it had at its open, is at its end:
  // the next refill ends the reading without asking the system again.
  FaultReport refill() {
    if (drained_) {
      position_ = fill_ = 0;
      ended_ = true;
      return FileFault::none;
    }
    TransferResult result = files_.read(handle_, buffer_.get(), fileBufferSize);
    if (result.fault != FileFault::none) return result.fault;
    position_ = 0;
    fill_ = result.count;
    if (fill_ == 0) ended_ = true;
    taken_ += static_cast<std::int64_t>(fill_);
    drained_ = fill_ > 0 && fill_ < fileBufferSize && size_ && taken_ == *size_;
    return FileFault::none;
  }

  FileBuffer release() { return std::move(buffer_); }

 private:
  FileSystem& files_;
  FileHandle handle_;
  FileBuffer buffer_;
  std::size_t fill_ = 0;
  std::size_t position_ = 0;
  bool ended_ = false;
  std::optional<std::int64_t> size_;
  std::int64_t taken_ = 0;  // read so far
  bool drained_ = false;
};

// A writer's block: the bytes held until they are written out. Writers see its room
// as a span, put bytes at its front and commit them; the block is handed to the
// file only as a whole (the table's write-out takes what it holds). The block's
// slack may be written past the room's end.
class WriteBlock {
 public:
  explicit WriteBlock(FileBuffer buffer) : buffer_(std::move(buffer)) {}

  char* room() { return buffer_.get() + fill_; }
  char* roomEnd() { return buffer_.get() + fileBufferSize; }
  std::size_t roomLeft() const { return fileBufferSize - fill_; }
  // Keeps the bytes put before `to`, a place in the room.
  void commit(char* to) { fill_ = static_cast<std::size_t>(to - buffer_.get()); }

  // The bytes held, taken out: the block counts as empty from here, so bytes whose
  // writing out fails are never written again.
  std::string_view takeHeld() {
    const std::size_t held = fill_;
    fill_ = 0;
    return {buffer_.get(), held};
  }
  FileBuffer release() { return std::move(buffer_); }

 private:
  FileBuffer buffer_;
  std::size_t fill_ = 0;
};

}  // namespace tintwell
