// SPDX-License-Identifier: MIT
// The file system's questions about names and its changes of names: what a path is,
// where a link leads, who may do what, a new temporary file, a rename, a removal.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include "platform/errno_faults.h"
#include "platform/posix_file_system.h"

namespace tintwell {
namespace {

constexpr unsigned modeBits = 07777;
// A name is tried again when another file has it already; this many times at most.
constexpr int temporaryAttempts = 100;
constexpr char temporaryPrefix[] = "/.tintwell-";
constexpr int temporaryLetters = 6;
constexpr char nameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

FileKind kindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::regular;
  if (S_ISDIR(mode)) return FileKind::directory;
  if (S_ISLNK(mode)) return FileKind::symbolicLink;
  return FileKind::other;
}

FileStatus statusOf(int result, const struct stat& status) {
  if (result != 0) return {reportOf(errno, SystemCall::open)};
  FileStatus told;
  told.kind = kindOf(status.st_mode);
  told.identity = {static_cast<std::uint64_t>(status.st_dev),
                   static_cast<std::uint64_t>(status.st_ino)};
  told.size = static_cast<std::int64_t>(status.st_size);
  told.mode = static_cast<unsigned>(status.st_mode) & modeBits;
  told.owner = status.st_uid;
  told.group = status.st_gid;
  told.modifiedNanoseconds =
      static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  return told;
}

}  // namespace

std::uint32_t PosixFileSystem::userId() {
  return ::geteuid();
}

FileStatus PosixFileSystem::status(const std::string& path) {
  struct stat status {};
  return statusOf(::stat(path.c_str(), &status), status);
}

FileStatus PosixFileSystem::linkStatus(const std::string& path) {
  struct stat status {};
  return statusOf(::lstat(path.c_str(), &status), status);
}

std::optional<std::string> PosixFileSystem::readLink(const std::string& path) {
  std::string target(PATH_MAX, '\0');
  ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
  if (length < 0 || static_cast<std::size_t>(length) == target.size()) return std::nullopt;
  target.resize(static_cast<std::size_t>(length));
  return target;
}

FaultReport PosixFileSystem::mayAccess(const std::string& path, unsigned access) {
  if (::faccessat(AT_FDCWD, path.c_str(), static_cast<int>(access), AT_EACCESS) == 0)
    return FileFault::none;
  return reportOf(errno, SystemCall::open);
}

// A file system that counts no inodes at all keeps no such limit.
bool PosixFileSystem::hasRoomForFile(const std::string& folder) {
  struct statvfs status {};
  if (::statvfs(folder.c_str(), &status) != 0) return true;
  return status.f_files == 0 || status.f_ffree > 0;
}

std::vector<FileIdentity> PosixFileSystem::standardStreams() {
  std::vector<FileIdentity> streams;
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat status {};
    if (::fstat(fd, &status) == 0) streams.push_back(statusOf(0, status).identity);
  }
  return streams;
}

TemporaryResult PosixFileSystem::createTemporary(const std::string& folder, unsigned permissions) {
  if (!nameSource_) nameSource_.emplace(std::random_device{}());
  std::uniform_int_distribution<std::size_t> letter(0, sizeof nameLetters - 2);
  for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
    std::string name = folder + temporaryPrefix;
    for (int count = 0; count < temporaryLetters; ++count)
      name += nameLetters[letter(*nameSource_)];
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                    static_cast<mode_t>(permissions & modeBits));
    if (fd >= 0) {
      adopt(fd, Direction::writing);
      return {FileFault::none, fd, std::move(name), permissions & modeBits & ~umask_};
    }
    if (errno == EEXIST) continue;
    if (errno == ENOENT) return {FileFault::pathNotFound};
    return {reportOf(errno, SystemCall::create)};
  }
  return {FileFault::other};
}

// Without a name from the start where the file system allows it, so that nothing is
// left behind whatever ends the run; otherwise named, and the name removed at once.
OpenResult PosixFileSystem::createScratch() {
  const char* named = std::getenv("TMPDIR");
  const std::string folder = named && *named ? named : "/tmp";
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return adopt(fd, Direction::writing);
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
    return {reportOf(errno, SystemCall::create)};
  TemporaryResult made = createTemporary(folder, 0600);
  if (made.fault != FileFault::none) return {made.fault};
  ::unlink(made.path.c_str());
  return {FileFault::none, made.handle};
}

FaultReport PosixFileSystem::rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return reportOf(errno, SystemCall::create);
  return FileFault::none;
}

FaultReport PosixFileSystem::remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return reportOf(errno, SystemCall::create);
  return FileFault::none;
}

}  // namespace tintwell
