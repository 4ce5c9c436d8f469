#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/errno_faults.h"
#include "platform/signals.h"

namespace tintwell {
namespace {

constexpr int commonFlags = O_CLOEXEC | O_NOCTTY;

std::string parentOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return "/";
  return path.substr(0, slash);
}

bool isDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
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

// Writes all bytes; `written` counts those the system took. A close writes out what
// is held even when the run is ending on a signal.
FileFault writeAll(int fd, const char* data, std::size_t size, std::size_t& written,
                   bool interruptible) {
  while (written < size) {
    ssize_t count = ::write(fd, data + written, size - written);
    if (count > 0) {
      written += static_cast<std::size_t>(count);
    } else if (count == 0) {
      return FileFault::diskFull;
    } else if (errno == EINTR) {
      if (interruptible) SignalWatch::throwIfTerminated();
    } else {
      return faultFromErrno(errno, SystemCall::write);
    }
  }
  return FileFault::none;
}

}  // namespace

PosixFileSystem::PosixFileSystem() = default;

PosixFileSystem::~PosixFileSystem() {
  std::vector<FileHandle> handles;
  for (const auto& [handle, open] : open_) handles.push_back(handle);
  for (FileHandle handle : handles) close(handle);
}

std::optional<std::string> PosixFileSystem::currentDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size())) return std::string(buffer.data());
    if (errno != ERANGE || buffer.size() > (1u << 20)) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
}

std::optional<FileIdentity> PosixFileSystem::identify(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
}

OpenResult PosixFileSystem::adopt(int fd, bool created) {
  clearNonBlocking(fd);
  open_[fd] = OpenDescriptor{fd, nullptr, 0, 0};
  return {FileFault::none, fd, created};
}

OpenResult PosixFileSystem::openForReading(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | commonFlags);
  if (fd < 0) return {openFault(errno, path, SystemCall::open)};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    ::close(fd);
    return {FileFault::accessDenied};
  }
  return adopt(fd, false);
}

OpenResult PosixFileSystem::openForWriting(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | commonFlags);
  if (fd >= 0) return adopt(fd, false);
  if (errno != ENOENT) return {faultFromErrno(errno, SystemCall::open)};
  if (!isDirectory(parentOf(path))) return {FileFault::pathNotFound};
  fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | commonFlags, 0666);
  if (fd >= 0) return adopt(fd, true);
  if (errno == EEXIST) return openForWriting(path);
  return {faultFromErrno(errno, SystemCall::create)};
}

// Answers as an open for update would, without making or opening anything: a file
// is refused when it can be neither read nor written; a missing one when its
// directory would not take a new file.
PresenceResult PosixFileSystem::examine(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return {FileFault::accessDenied};
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0 &&
        ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
      return {faultFromErrno(errno, SystemCall::open)};
    return {FileFault::none, true, static_cast<std::int64_t>(status.st_size)};
  }
  if (errno != ENOENT) return {faultFromErrno(errno, SystemCall::open)};
  std::string directory = parentOf(path);
  if (!isDirectory(directory)) return {FileFault::pathNotFound};
  if (::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return {faultFromErrno(errno, SystemCall::create)};
  return {FileFault::none, false, 0};
}

TransferResult PosixFileSystem::read(FileHandle handle, char* buffer, std::size_t size) {
  OpenDescriptor& open = open_.at(handle);
  if (open.start == open.end) {
    if (size >= blockSize) {
      ssize_t count = readOnce(open.fd, buffer, size);
      if (count < 0) return {faultFromErrno(errno, SystemCall::read)};
      return {FileFault::none, static_cast<std::size_t>(count)};
    }
    if (!open.block) open.block = std::make_unique<char[]>(blockSize);
    ssize_t count = readOnce(open.fd, open.block.get(), blockSize);
    if (count < 0) return {faultFromErrno(errno, SystemCall::read)};
    open.start = 0;
    open.end = static_cast<std::size_t>(count);
  }
  std::size_t count = std::min(size, open.end - open.start);
  std::memcpy(buffer, open.block.get() + open.start, count);
  open.start += count;
  return {FileFault::none, count};
}

// The gathered bytes count as handed over once this starts: a failed block is dropped.
FileFault PosixFileSystem::writeOutGathered(OpenDescriptor& open, bool interruptible) {
  FileFault fault = writeAll(open.fd, open.block.get(), open.end, open.start, interruptible);
  open.start = open.end = 0;
  return fault;
}

TransferResult PosixFileSystem::write(FileHandle handle, const char* data, std::size_t size) {
  OpenDescriptor& open = open_.at(handle);
  if (open.end + size > blockSize && open.end > 0) {
    if (FileFault fault = writeOutGathered(open, true); fault != FileFault::none) return {fault, 0};
  }
  if (size >= blockSize) {
    std::size_t written = 0;
    FileFault fault = writeAll(open.fd, data, size, written, true);
    return {fault, written};
  }
  if (!open.block) open.block = std::make_unique<char[]>(blockSize);
  std::memcpy(open.block.get() + open.end, data, size);
  open.end += size;
  return {FileFault::none, size};
}

FileFault PosixFileSystem::truncate(FileHandle handle) {
  OpenDescriptor& open = open_.at(handle);
  if (FileFault fault = writeOutGathered(open, true); fault != FileFault::none) return fault;
  struct stat status {};
  if (::fstat(open.fd, &status) != 0) return faultFromErrno(errno, SystemCall::write);
  if (!S_ISREG(status.st_mode)) return FileFault::none;  // nothing to cut on a device
  off_t position = ::lseek(open.fd, 0, SEEK_CUR);
  if (position < 0 || ::ftruncate(open.fd, position) != 0)
    return faultFromErrno(errno, SystemCall::write);
  return FileFault::none;
}

FileFault PosixFileSystem::close(FileHandle handle) {
  auto found = open_.find(handle);
  if (found == open_.end()) return FileFault::other;
  OpenDescriptor open = std::move(found->second);
  open_.erase(found);
  FileFault fault = writeOutGathered(open, false);
  // A close that fails with EINTR has still released the descriptor on Linux.
  if (::close(open.fd) != 0 && errno != EINTR && fault == FileFault::none)
    fault = faultFromErrno(errno, SystemCall::close);
  return fault;
}

}  // namespace tintwell
