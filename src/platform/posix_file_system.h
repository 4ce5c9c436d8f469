// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "core/file_system.h"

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

  const DirectoryResult& currentDirectory() override;
  std::uint32_t userId() override;
  // Questions about names and changes of names (posix_file_names.cpp).
  FileStatus status(const std::string& path) override;
  FileStatus linkStatus(const std::string& path) override;
  std::optional<std::string> readLink(const std::string& path) override;
  FaultReport mayAccess(const std::string& path, unsigned access) override;
  bool hasRoomForFile(const std::string& folder) override;
  std::optional<FileAttributes> attributes(const std::string& path) override;
  const std::vector<FileIdentity>& standardStreams() override;
  TemporaryResult createTemporary(const std::string& folder, unsigned permissions) override;
  OpenResult createScratch() override;
  FaultReport rename(const std::string& from, const std::string& to) override;
  FaultReport remove(const std::string& path) override;
  std::vector<std::string> folderEntries(const std::string& folder,
                                         std::string_view prefix) override;
  bool removeUnlocked(const std::string& path) override;

  OpenResult openForReading(const std::string& path) override;
  OpenResult openDescribedForReading(const std::string& path) override;
  OpenResult openForWriting(const std::string& path) override;
  TransferResult read(FileHandle handle, char* buffer, std::size_t size) override;
  TransferResult readAt(FileHandle handle, std::int64_t offset, char* buffer,
                        std::size_t size) override;
  TransferResult write(FileHandle handle, const char* data, std::size_t size) override;
  FaultReport truncate(FileHandle handle) override;
  FaultReport sync(FileHandle handle) override;
  FaultReport changeOwner(FileHandle handle, std::uint32_t owner, std::uint32_t group) override;
  FaultReport changeMode(FileHandle handle, unsigned permissions) override;
  FaultReport setAttributes(FileHandle handle, const FileAttributes& attributes) override;
  FaultReport close(FileHandle handle) override;

 private:
  enum class Direction { reading, writing };

  // Takes on a descriptor that blocks already: a file just made is regular.
  OpenResult adopt(int fd, Direction direction);
  OpenResult adopt(int fd, Direction direction, const struct stat& status);
  OpenResult adoptOpened(int fd, Direction direction);
  OpenResult createThroughLink(const std::string& path);
  std::optional<Direction> directionOf(FileHandle handle) const;
  // The name the system is given for `path`: below the current directory, the part
  // after it, so that the system looks up one name in that folder (as the walk takes
  // it) instead of every folder from the root again.
  const char* systemPath(const std::string& path);

  // The direction of each open handle, by its descriptor (descriptors are small and
  // taken lowest first); nothing for one this file system did not open.
  std::vector<std::optional<Direction>> open_;
  unsigned umask_ = 022;
  // The letters of temporary files' names, seeded at the first.
  std::optional<std::minstd_rand> nameSource_;
  std::optional<std::vector<FileIdentity>> standardStreams_;
  // Learnt at the first question: the program changes directory only before its
  // first file (main's --directory).
  // The first question's getcwd, kept out of the common path.
  [[gnu::noinline]] const DirectoryResult& learnCurrentDirectory();
  std::optional<DirectoryResult> currentDirectory_;
  DirectoryResult unknownDirectory_;  // why the last question could not learn it
};

}  // namespace tintwell
