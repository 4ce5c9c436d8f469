// SPDX-License-Identifier: MIT
#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/errno_faults.h"
#include "platform/signal_wait.h"
#include "platform/signals.h"

namespace tintwell {
namespace {

constexpr int commonFlags = O_CLOEXEC | O_NOCTTY;
constexpr int openAttempts = 3;

bool isDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isSymbolicLink(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A missing file is a missing path when its directory is not there.
FileFault missingFault(const std::string& path) {
  return isDirectory(folderOf(path)) ? FileFault::notFound : FileFault::pathNotFound;
}

FaultReport openFault(int error, const std::string& path, SystemCall call) {
  if (error == ENOENT) return missingFault(path);
  return reportOf(error, call);
}

// One read. A FIFO or device is read without blocking (its description is this
// handle's own), and waited on through the program's one wait, so a terminating
// signal that comes at any moment ends the read.
ssize_t readOnce(int fd, char* buffer, std::size_t size) {
  for (;;) {
    SignalWatch::throwIfTerminated();
    ssize_t count = ::read(fd, buffer, size);
    if (count >= 0 || (errno != EINTR && errno != EAGAIN)) return count;
    if (errno == EAGAIN) waitFor({fd, POLLIN});
  }
}

// Once the run is ending on a signal, a file that takes nothing holds a write this
// long at most.
constexpr double closingWaitSeconds = 1.0;

// Writes all bytes; `written` counts those the system took. A FIFO or device that
// takes nothing now is waited on; once a terminating signal has arrived, for a
// moment only, so a file that takes nothing (a pipe that is not read) cannot hold
// the end of the run back.
FaultReport writeAll(int fd, const char* data, std::size_t size, std::size_t& written) {
  double closingDeadline = INFINITY;
  while (written < size) {
    ssize_t count = ::write(fd, data + written, size - written);
    if (count > 0) {
      written += static_cast<std::size_t>(count);
      continue;
    }
    if (count == 0) return FileFault::diskFull;
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return reportOf(errno, SystemCall::write);
    const bool ending = SignalWatch::pendingTermination() != 0;
    if (ending && std::isinf(closingDeadline))
      closingDeadline = steadySeconds() + closingWaitSeconds;
    if (ending && steadySeconds() >= closingDeadline) return FileFault::deviceError;
    waitFor({fd, POLLOUT, closingDeadline, false, ending});
  }
  return FileFault::none;
}

}  // namespace

// The umask is read once, while no other thread makes files: setting it back at
// once leaves it as it was.
PosixFileSystem::PosixFileSystem() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  umask_ = static_cast<unsigned>(mask);
}

PosixFileSystem::~PosixFileSystem() {
  std::vector<FileHandle> handles;
  for (std::size_t fd = 0; fd < open_.size(); ++fd)
    if (open_[fd]) handles.push_back(static_cast<FileHandle>(fd));
  for (FileHandle handle : handles) close(handle);
}

// Asked for every name the run resolves: the answer once learnt costs a test.
const DirectoryResult& PosixFileSystem::currentDirectory() {
  if (currentDirectory_) [[likely]]
    return *currentDirectory_;
  return learnCurrentDirectory();
}

const DirectoryResult& PosixFileSystem::learnCurrentDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()))
      return currentDirectory_.emplace(DirectoryResult{{}, buffer.data()});
    if (errno != ERANGE || buffer.size() > (1u << 20)) {
      unknownDirectory_ = {reportOf(errno, SystemCall::open), {}};
      return unknownDirectory_;
    }
    buffer.resize(buffer.size() * 2);
  }
}

const char* PosixFileSystem::systemPath(const std::string& path) {
  const DirectoryResult& current = currentDirectory();
  const std::string& start = current.path;
  const bool below = start.size() > 1 && path.size() > start.size() + 1 &&
                     path[start.size()] == '/' &&
                     std::memcmp(path.data(), start.data(), start.size()) == 0;
  return below ? path.c_str() + start.size() + 1 : path.c_str();
}

namespace {

FileIdentity identityOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace

OpenResult PosixFileSystem::adopt(int fd, Direction direction) {
  const auto slot = static_cast<std::size_t>(fd);
  if (slot >= open_.size()) open_.resize(slot + 1);
  open_[slot] = direction;
  return {FileFault::none, fd};
}

// A FIFO or device keeps O_NONBLOCK: its reads and writes wait in waitFor. A regular
// file ignores it.
OpenResult PosixFileSystem::adopt(int fd, Direction direction, const struct stat& status) {
  OpenResult opened = adopt(fd, direction);
  opened.identity = identityOf(status);
  if (S_ISREG(status.st_mode)) opened.size = static_cast<std::int64_t>(status.st_size);
  return opened;
}

OpenResult PosixFileSystem::adoptOpened(int fd, Direction direction) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    FaultReport fault = reportOf(errno, SystemCall::open);
    ::close(fd);
    return {fault};
  }
  return adopt(fd, direction, status);
}

OpenResult PosixFileSystem::openForReading(const std::string& path) {
  int fd = ::open(systemPath(path), O_RDONLY | O_NONBLOCK | commonFlags);
  if (fd < 0) return {openFault(errno, path, SystemCall::open)};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    ::close(fd);
    return {FileFault::accessDenied};
  }
  return adopt(fd, Direction::reading, status);
}

// One call: the walk knew the file, so no status is asked for.
OpenResult PosixFileSystem::openDescribedForReading(const std::string& path) {
  int fd = ::open(systemPath(path), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | commonFlags);
  if (fd < 0) return {openFault(errno, path, SystemCall::open)};
  return adopt(fd, Direction::reading);
}

// A new file is made first, in one call, since most outputs are new; an existing
// one is opened as it is. A file that is missing and then found, or found and then
// gone, between the calls is tried again, a few times only.
OpenResult PosixFileSystem::openForWriting(const std::string& path) {
  for (int attempt = 0; attempt < openAttempts; ++attempt) {
    int fd = ::open(systemPath(path), O_WRONLY | O_CREAT | O_EXCL | commonFlags, 0666);
    if (fd >= 0) return adoptOpened(fd, Direction::writing);
    // A directory part of the path is missing.
    if (errno == ENOENT) return {FileFault::pathNotFound};
    if (errno != EEXIST) return {reportOf(errno, SystemCall::create)};
    fd = ::open(systemPath(path), O_WRONLY | O_NONBLOCK | commonFlags);
    if (fd >= 0) return adoptOpened(fd, Direction::writing);
    if (errno != ENOENT) return {reportOf(errno, SystemCall::open)};
    if (isSymbolicLink(path)) return createThroughLink(path);
  }
  return {FileFault::other};
}

// A link to a missing file is written through, and the file it names is created,
// as the shell's redirection does.
OpenResult PosixFileSystem::createThroughLink(const std::string& path) {
  int fd = ::open(systemPath(path), O_WRONLY | O_CREAT | O_NONBLOCK | commonFlags, 0666);
  if (fd >= 0) return adoptOpened(fd, Direction::writing);
  // The link names a file in a directory that does not exist.
  if (errno == ENOENT) return {FileFault::pathNotFound};
  return {reportOf(errno, SystemCall::create)};
}

TransferResult PosixFileSystem::read(FileHandle handle, char* buffer, std::size_t size) {
  if (directionOf(handle) != Direction::reading) return {FileFault::other};
  ssize_t count = readOnce(handle, buffer, size);
  if (count < 0) return {reportOf(errno, SystemCall::read)};
  return {FileFault::none, static_cast<std::size_t>(count)};
}

TransferResult PosixFileSystem::readAt(FileHandle handle, std::int64_t offset, char* buffer,
                                       std::size_t size) {
  if (!directionOf(handle)) return {FileFault::other};
  for (;;) {
    SignalWatch::throwIfTerminated();
    ssize_t count = ::pread(handle, buffer, size, static_cast<off_t>(offset));
    if (count >= 0) return {FileFault::none, static_cast<std::size_t>(count)};
    if (errno != EINTR) return {reportOf(errno, SystemCall::read)};
  }
}

TransferResult PosixFileSystem::write(FileHandle handle, const char* data, std::size_t size) {
  if (directionOf(handle) != Direction::writing) return {FileFault::other};
  std::size_t written = 0;
  FaultReport fault = writeAll(handle, data, size, written);
  return {fault, written};
}

FaultReport PosixFileSystem::truncate(FileHandle handle) {
  if (directionOf(handle) != Direction::writing) return FileFault::other;
  struct stat status {};
  if (::fstat(handle, &status) != 0) return reportOf(errno, SystemCall::write);
  if (!S_ISREG(status.st_mode)) return FileFault::none;  // nothing to cut on a device
  off_t position = ::lseek(handle, 0, SEEK_CUR);
  if (position < 0 || ::ftruncate(handle, position) != 0) return reportOf(errno, SystemCall::write);
  return FileFault::none;
}

FaultReport PosixFileSystem::sync(FileHandle handle) {
  if (directionOf(handle) != Direction::writing) return FileFault::other;
  // A file system that cannot sync (EINVAL) has nothing more to do.
  if (::fdatasync(handle) != 0 && errno != EINVAL && errno != EROFS)
    return reportOf(errno, SystemCall::write);
  return FileFault::none;
}

FaultReport PosixFileSystem::changeOwner(FileHandle handle, std::uint32_t owner,
                                         std::uint32_t group) {
  if (directionOf(handle) != Direction::writing) return FileFault::other;
  if (::fchown(handle, owner, group) != 0) return reportOf(errno, SystemCall::create);
  return FileFault::none;
}

FaultReport PosixFileSystem::changeMode(FileHandle handle, unsigned permissions) {
  if (directionOf(handle) != Direction::writing) return FileFault::other;
  if (::fchmod(handle, static_cast<mode_t>(permissions & 07777)) != 0)
    return reportOf(errno, SystemCall::create);
  return FileFault::none;
}

FaultReport PosixFileSystem::close(FileHandle handle) {
  if (!directionOf(handle)) return FileFault::other;
  open_[static_cast<std::size_t>(handle)].reset();
  // A close that fails with EINTR has still released the descriptor on Linux.
  if (::close(handle) != 0 && errno != EINTR) return reportOf(errno, SystemCall::close);
  return FileFault::none;
}

std::optional<PosixFileSystem::Direction> PosixFileSystem::directionOf(FileHandle handle) const {
  if (handle < 0 || static_cast<std::size_t>(handle) >= open_.size()) return std::nullopt;
  return open_[static_cast<std::size_t>(handle)];
}

}  // namespace tintwell
