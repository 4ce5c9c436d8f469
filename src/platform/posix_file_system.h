#pragma once

#include <map>
#include <memory>

#include "core/file_system.h"

namespace tintwell {

// Files on POSIX, with read-ahead and gathered writes in 64 KiB blocks. Bytes handed
// to write are in the file once close has succeeded; a failed block is not handed
// to the system again. Reads end at once when a terminating signal has arrived.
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

  static constexpr std::size_t blockSize = 64 * 1024;

 private:
  struct OpenDescriptor {
    int fd = -1;
    std::unique_ptr<char[]> block;  // read ahead, or gathered for writing
    std::size_t start = 0;          // reading: next byte; writing: bytes already written
    std::size_t end = 0;            // bytes in the block
  };

  OpenResult adopt(int fd, bool created);
  FileFault writeOutGathered(OpenDescriptor& open, bool interruptible);

  std::map<FileHandle, OpenDescriptor> open_;
};

}  // namespace tintwell
