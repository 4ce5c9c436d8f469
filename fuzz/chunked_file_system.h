// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "core/file_system.h"

namespace tintwell::fuzzing {

// One file in memory whose reads deliver at most `chunk` bytes at a time, as a pipe
// or a slow device may: a reader must not depend on full reads. Beside it, one
// output file that takes every write whole.
class ChunkedFileSystem : public FileSystem {
 public:
  // A chunk of 0 is raised to 1, because a read that delivers 0 bytes with bytes still left would
  // look like the end of the data. An empty outputPath means there is no output file, and every
  // open for writing is then refused.
  ChunkedFileSystem(std::string path, std::string content, std::size_t chunk,
                    std::string outputPath = "")
      : path_(std::move(path)),
        content_(std::move(content)),
        chunk_(std::max<std::size_t>(chunk, 1)),
        outputPath_(std::move(outputPath)) {}

  const std::string& output() const { return output_; }

  std::optional<std::string> currentDirectory() override { return "/fuzz"; }
  // Paths are compared as exact strings, with nothing resolved against the current directory. The
  // two files differ in the second number, so they do not pass for one file.
  std::optional<FileIdentity> identify(const std::string& path) override {
    if (path == path_) return FileIdentity{1, 1};
    if (!outputPath_.empty() && path == outputPath_) return FileIdentity{1, 2};
    return std::nullopt;
  }
  // The read position belongs to the object, not to an open: opening again rewinds it for every
  // holder of the handle.
  OpenResult openForReading(const std::string& path) override {
    if (path != path_) return {FileFault::notFound};
    position_ = 0;
    return {FileFault::none, handle_};
  }
  // Opening keeps what was written before; only truncate empties it.
  OpenResult openForWriting(const std::string& path) override {
    if (outputPath_.empty() || path != outputPath_) return {FileFault::accessDenied};
    return {FileFault::none, outputHandle_};
  }
  // Only the input is reported as present. Any other path, the output's included, is absent
  // without a fault.
  PresenceResult examine(const std::string& path) override {
    if (path != path_) return {FileFault::none, false, 0};
    return {FileFault::none, true, static_cast<std::int64_t>(content_.size())};
  }
  TransferResult read(FileHandle handle, char* buffer, std::size_t size) override {
    if (handle != handle_) return {FileFault::other, 0};
    // With 6 bytes of content, a chunk of 4 and a size of 10, successive reads give 4, 2 and then
    // 0, the end of the data. The count never exceeds what is left, so the subtraction cannot
    // wrap.
    std::size_t count = std::min({size, chunk_, content_.size() - position_});
    std::memcpy(buffer, content_.data() + position_, count);
    position_ += count;
    return {FileFault::none, count};
  }
  TransferResult write(FileHandle handle, const char* data, std::size_t size) override {
    if (handle != outputHandle_) return {FileFault::accessDenied, 0};
    output_.append(data, size);
    return {FileFault::none, size};
  }
  FileFault truncate(FileHandle handle) override {
    if (handle != outputHandle_) return FileFault::accessDenied;
    output_.clear();
    return FileFault::none;
  }
  FileFault close(FileHandle handle) override {
    return handle == handle_ || handle == outputHandle_ ? FileFault::none : FileFault::other;
  }
  // The one output is written in place, as a device would be.
  OutputFacts describeOutput(const std::string& path) override {
    OutputFacts facts;
    facts.exists = true;
    facts.writable = true;
    facts.finalPath = path;
    return facts;
  }
  // New files and temporaries are refused, which leaves writing in place as the one way to produce
  // output.
  FileFault folderTakesNewFile(const std::string&) override { return FileFault::accessDenied; }
  TemporaryResult createTemporary(const std::string&, std::optional<unsigned>) override {
    return {FileFault::accessDenied};
  }
  FileFault sync(FileHandle) override { return FileFault::none; }
  FileFault rename(const std::string&, const std::string&) override { return FileFault::other; }
  FileFault remove(const std::string&) override { return FileFault::other; }

 private:
  // Fixed, distinct values, by which read, write and truncate reject the other file's handle.
  static constexpr FileHandle handle_ = 3;
  static constexpr FileHandle outputHandle_ = 4;
  std::string path_;
  std::string content_;
  std::size_t chunk_;
  std::string outputPath_;
  std::string output_;
  std::size_t position_ = 0;
};

}  // namespace tintwell::fuzzing
