// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <variant>

#include "core/file_system.h"

namespace tintwell {

// Files on POSIX, with read-ahead and gathered writes in 1 MiB blocks (reads and
// writes of a block or more go to the system directly). A handle is
// opened either for reading or for writing and keeps to it: only a writer gathers
// bytes, so closing a reader never writes. Bytes handed to write are in the file
// once close has succeeded; a failed block is not handed to the system again.
// Reads end at once when a terminating signal has arrived.
class PosixFileSystem : public FileSystem {
 public:
  PosixFileSystem();
  ~PosixFileSystem() override;
  PosixFileSystem(const PosixFileSystem&) = delete;
  PosixFileSystem& operator=(const PosixFileSystem&) = delete;

  std::optional<std::string> currentDirectory() override;
  std::optional<FileIdentity> identify(const std::string& path) override;
  OpenResult openForReading(const std::string& path) override;
  OpenResult openForWriting(const std::string& path) override;
  PresenceResult examine(const std::string& path) override;
  TransferResult read(FileHandle handle, char* buffer, std::size_t size) override;
  TransferResult write(FileHandle handle, const char* data, std::size_t size) override;
  FileFault truncate(FileHandle handle) override;
  FileFault close(FileHandle handle) override;

  // Replacing outputs whole (posix_output_replacement.cpp).
  OutputFacts describeOutput(const std::string& path) override;
  FileFault folderTakesNewFile(const std::string& path) override;
  TemporaryResult createTemporary(const std::string& beside,
                                  std::optional<unsigned> permissions) override;
  FileFault sync(FileHandle handle) override;
  FileFault rename(const std::string& from, const std::string& to) override;
  FileFault remove(const std::string& path) override;

  static constexpr std::size_t blockSize = std::size_t{1} << 20;

 private:
  struct ReadAhead {
    std::unique_ptr<char[]> block;
    std::size_t next = 0;  // the next byte to hand out
    std::size_t end = 0;   // bytes in the block
  };
  struct Gathered {
    std::unique_ptr<char[]> block;
    std::size_t count = 0;    // bytes gathered
    std::size_t written = 0;  // of those, the bytes the system has taken
  };
  struct OpenDescriptor {
    int fd = -1;
    std::variant<ReadAhead, Gathered> buffer;
  };

  OpenResult adopt(int fd, std::variant<ReadAhead, Gathered> buffer);
  OpenResult createThroughLink(const std::string& path);
  static FileFault writeOut(int fd, Gathered& gathered, bool interruptible);

  std::map<FileHandle, OpenDescriptor> open_;
  // The bits a newly made file gets: 0666 less the process's umask.
  unsigned newFilePermissions_ = 0644;
};

}  // namespace tintwell
