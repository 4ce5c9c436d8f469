// SPDX-License-Identifier: MIT
#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/errno_faults.h"
#include "platform/path_walk.h"
#include "platform/signals.h"

namespace tintwell {
namespace {

constexpr int commonFlags = O_CLOEXEC | O_NOCTTY;
constexpr int openAttempts = 3;

std::string parentOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return "/";
  return path.substr(0, slash);
}

bool isDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Whether the file system holding the directory could take one more file. One that
// counts no inodes at all keeps no such limit.
bool hasFreeInode(const std::string& directory) {
  struct statvfs status {};
  if (::statvfs(directory.c_str(), &status) != 0) return true;
  return status.f_files == 0 || status.f_ffree > 0;
}

// A missing file is a missing path when its directory is not there.
FileFault missingFault(const std::string& path) {
  return isDirectory(parentOf(path)) ? FileFault::notFound : FileFault::pathNotFound;
}

FileFault openFault(int error, const std::string& path, SystemCall call) {
  return error == ENOENT ? missingFault(path) : faultFromErrno(error, call);
}

// Opened without blocking on a FIFO or device, then made an ordinary blocking file.
void clearNonBlocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// One read, again after EINTR unless a terminating signal is waiting.
ssize_t readOnce(int fd, char* buffer, std::size_t size) {
  for (;;) {
    SignalWatch::throwIfTerminated();
    ssize_t count = ::read(fd, buffer, size);
    if (count >= 0 || errno != EINTR) return count;
  }
}

void setNonBlocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

// Once the run is ending on a signal, a file that takes nothing holds a write this
// long at most, in slices.
constexpr int closingWaitMilliseconds = 1000;
constexpr int closingWaitSlice = 100;

// Writes all bytes; `written` counts those the system took. Once a terminating
// signal has arrived the write no longer blocks for more than a moment, so a file
// that takes nothing (a pipe that is not read) cannot hold the end of the run back.
FileFault writeAll(int fd, const char* data, std::size_t size, std::size_t& written) {
  bool ending = false;
  int waited = 0;
  while (written < size) {
    if (!ending && SignalWatch::pendingTermination() != 0) {
      ending = true;
      setNonBlocking(fd);  // this handle's own description: nobody else shares it
    }
    ssize_t count = ::write(fd, data + written, size - written);
    if (count > 0) {
      written += static_cast<std::size_t>(count);
    } else if (count == 0) {
      return FileFault::diskFull;
    } else if (errno == EAGAIN && ending && waited < closingWaitMilliseconds) {
      pollfd ready{fd, POLLOUT, 0};
      ::poll(&ready, 1, closingWaitSlice);
      waited += closingWaitSlice;
    } else if (errno == EAGAIN && ending) {
      return FileFault::deviceError;
    } else if (errno != EINTR) {
      return faultFromErrno(errno, SystemCall::write);
    }
  }
  return FileFault::none;
}

}  // namespace

// The umask is read once, while no other thread makes files: setting it back at
// once leaves it as it was.
PosixFileSystem::PosixFileSystem() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  newFilePermissions_ = 0666u & ~static_cast<unsigned>(mask);
}

PosixFileSystem::~PosixFileSystem() {
  std::vector<FileHandle> handles;
  for (const auto& [handle, direction] : open_) handles.push_back(handle);
  for (FileHandle handle : handles) close(handle);
}

std::optional<std::string> PosixFileSystem::currentDirectory() {
  if (currentDirectory_) return currentDirectory_;
  std::vector<char> buffer(4096);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size())) return currentDirectory_ = buffer.data();
    if (errno != ERANGE || buffer.size() > (1u << 20)) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
}

namespace {

FileIdentity identityOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace

std::optional<FileIdentity> PosixFileSystem::identify(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return identityOf(status);
}

OpenResult PosixFileSystem::adopt(int fd, Direction direction) {
  open_.insert_or_assign(fd, direction);
  return {FileFault::none, fd};
}

// A regular file ignores O_NONBLOCK, so only another kind needs it cleared.
OpenResult PosixFileSystem::adopt(int fd, Direction direction, const struct stat& status) {
  if (!S_ISREG(status.st_mode)) clearNonBlocking(fd);
  OpenResult opened = adopt(fd, direction);
  opened.identity = identityOf(status);
  return opened;
}

OpenResult PosixFileSystem::adoptOpened(int fd, Direction direction) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    FileFault fault = faultFromErrno(errno, SystemCall::open);
    ::close(fd);
    return {fault};
  }
  return adopt(fd, direction, status);
}

WalkedPath PosixFileSystem::walk(const std::string& path) {
  return walkPath(path, currentDirectory().value_or(""));
}

// A descriptor of the file at the end of a walk, taken on once it is known to be what
// the walk found there: nothing planted in a shared folder since.
OpenResult PosixFileSystem::adoptWalked(int fd, Direction direction, const WalkedPath& walked) {
  struct stat status {};
  FileFault fault = FileFault::none;
  if (::fstat(fd, &status) != 0) {
    fault = faultFromErrno(errno, SystemCall::open);
  } else if (direction == Direction::reading && S_ISDIR(status.st_mode)) {
    fault = FileFault::accessDenied;
  } else {
    fault = sharedFolderRefusal(status, parentOf(walked.finalPath));
  }
  if (fault != FileFault::none) {
    ::close(fd);
    return {fault};
  }
  return adopt(fd, direction, status);
}

// The links on the way are followed by the walk, under its rule; the file at its
// end is opened as it is, never through a link put there since.
OpenResult PosixFileSystem::openForReading(const std::string& path) {
  const WalkedPath walked = walk(path);
  if (walked.fault != FileFault::none) return {walked.fault};
  if (!walked.exists) return {FileFault::notFound};
  int fd = ::open(walked.finalPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | commonFlags);
  if (fd < 0) return {openFault(errno, walked.finalPath, SystemCall::open)};
  return adoptWalked(fd, Direction::reading, walked);
}

// A missing file is made at the end of the walk (a link to a missing name makes
// the file it names, as the shell's redirection does); an existing one is opened as
// it is. A file that is made or taken away between the walk and the open is walked
// again, a few times only.
OpenResult PosixFileSystem::openForWriting(const std::string& path) {
  for (int attempt = 0; attempt < openAttempts; ++attempt) {
    const WalkedPath walked = walk(path);
    if (walked.fault != FileFault::none) return {walked.fault};
    const char* name = walked.finalPath.c_str();
    if (!walked.exists) {
      int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | commonFlags, 0666);
      if (fd >= 0) return adoptOpened(fd, Direction::writing);
      // A directory part of the path has gone.
      if (errno == ENOENT) return {FileFault::pathNotFound};
      if (errno != EEXIST) return {faultFromErrno(errno, SystemCall::create)};
      continue;
    }
    int fd = ::open(name, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | commonFlags);
    if (fd >= 0) return adoptWalked(fd, Direction::writing, walked);
    if (errno != ENOENT && errno != ELOOP) return {faultFromErrno(errno, SystemCall::open)};
  }
  return {FileFault::other};
}

// Answers as an open for update would, without making or opening anything: a file
// is refused when it can be neither read nor written; a missing one when its
// directory would not take a new file.
PresenceResult PosixFileSystem::examine(const std::string& path) {
  const WalkedPath walked = walk(path);
  if (walked.fault != FileFault::none) return {walked.fault};
  const char* name = walked.finalPath.c_str();
  if (walked.exists) {
    if (S_ISDIR(walked.status.st_mode)) return {FileFault::accessDenied};
    if (::faccessat(AT_FDCWD, name, R_OK, AT_EACCESS) != 0 &&
        ::faccessat(AT_FDCWD, name, W_OK, AT_EACCESS) != 0)
      return {faultFromErrno(errno, SystemCall::open)};
    return {FileFault::none, true, static_cast<std::int64_t>(walked.status.st_size)};
  }
  std::string directory = parentOf(walked.finalPath);
  if (::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return {faultFromErrno(errno, SystemCall::create)};
  if (!hasFreeInode(directory)) return {FileFault::noRoomForEntry};
  return {FileFault::none, false, 0};
}

TransferResult PosixFileSystem::read(FileHandle handle, char* buffer, std::size_t size) {
  if (directionOf(handle) != Direction::reading) return {FileFault::other};
  ssize_t count = readOnce(handle, buffer, size);
  if (count < 0) return {faultFromErrno(errno, SystemCall::read)};
  return {FileFault::none, static_cast<std::size_t>(count)};
}

TransferResult PosixFileSystem::write(FileHandle handle, const char* data, std::size_t size) {
  if (directionOf(handle) != Direction::writing) return {FileFault::other};
  std::size_t written = 0;
  FileFault fault = writeAll(handle, data, size, written);
  return {fault, written};
}

FileFault PosixFileSystem::truncate(FileHandle handle) {
  if (directionOf(handle) != Direction::writing) return FileFault::other;
  struct stat status {};
  if (::fstat(handle, &status) != 0) return faultFromErrno(errno, SystemCall::write);
  if (!S_ISREG(status.st_mode)) return FileFault::none;  // nothing to cut on a device
  off_t position = ::lseek(handle, 0, SEEK_CUR);
  if (position < 0 || ::ftruncate(handle, position) != 0)
    return faultFromErrno(errno, SystemCall::write);
  return FileFault::none;
}

FileFault PosixFileSystem::close(FileHandle handle) {
  if (open_.erase(handle) == 0) return FileFault::other;
  // A close that fails with EINTR has still released the descriptor on Linux.
  if (::close(handle) != 0 && errno != EINTR) return faultFromErrno(errno, SystemCall::close);
  return FileFault::none;
}

std::optional<PosixFileSystem::Direction> PosixFileSystem::directionOf(FileHandle handle) const {
  auto found = open_.find(handle);
  if (found == open_.end()) return std::nullopt;
  return found->second;
}

}  // namespace tintwell
