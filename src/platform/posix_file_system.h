#pragma once

#include "platform/file_system.h"

namespace tintwell {

// Files on POSIX, with read-ahead and gathered writes in 64 KiB blocks.
class PosixFileSystem : public FileSystem {
 public:
  PosixFileSystem();
  ~PosixFileSystem() override;
  std::optional<std::string> currentDirectory() override;
  std::optional<FileIdentity> identify(const std::string& path) override;
  OpenResult openForReading(const std::string& path) override;
  OpenResult openForWriting(const std::string& path) override;
  PresenceResult examine(const std::string& path) override;
  TransferResult read(FileHandle handle, char* buffer, std::size_t size) override;
  TransferResult write(FileHandle handle, const char* data, std::size_t size) override;
  FileFault truncate(FileHandle handle) override;
  FileFault close(FileHandle handle) override;
};

}  // namespace tintwell
