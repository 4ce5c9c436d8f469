// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "core/file_system.h"
#include "platform/path_walk.h"

namespace tintwell {

// Files on POSIX, read and written straight through: the one buffer layer is the
// open-file table's. A handle is opened either for reading or for writing and keeps
// to it. Bytes a write has taken are the system's; a short write is a short write.
// A read throws ProgramInterrupted once a terminating signal has arrived; a write
// then stops blocking, so that the run can end.
class PosixFileSystem final : public FileSystem {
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

 private:
  enum class Direction { reading, writing };

  // Takes on a descriptor that blocks already: a file just made is regular.
  OpenResult adopt(int fd, Direction direction);
  OpenResult adopt(int fd, Direction direction, const struct stat& status);
  OpenResult adoptOpened(int fd, Direction direction);
  // Where `path` leads, its links followed under the shared folders' rule.
  WalkedPath walk(const std::string& path);
  OpenResult adoptWalked(int fd, Direction direction, const WalkedPath& walked);
  std::optional<Direction> directionOf(FileHandle handle) const;

  std::map<FileHandle, Direction> open_;  // the handle is the descriptor
  // The bits a newly made file gets: 0666 less the process's umask.
  unsigned newFilePermissions_ = 0644;
  // Learnt at the first question: the program changes directory only before its
  // first file (main's --directory).
  std::optional<std::string> currentDirectory_;
};

}  // namespace tintwell
