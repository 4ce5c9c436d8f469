// SPDX-License-Identifier: MIT
// The file system's questions about names and its changes of names: what a path is,
// where a link leads, who may do what, a new temporary file, a rename, a removal.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/errno_faults.h"
#include "platform/posix_file_system.h"
#include "platform/signals.h"

namespace tintwell {
namespace {

constexpr unsigned modeBits = 07777;
// A name is tried again when another file has it already; this many times at most.
constexpr int temporaryAttempts = 100;
constexpr std::size_t temporaryLetters = 6;
constexpr char nameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A writer holds a lock on its temporary file for as long as it writes it, so that a
// later run tells it from a leftover. One that another run took for a leftover in the
// moment between its making and its lock has lost its name by the time the lock is
// had. A file system that keeps no locks keeps the file as it is.
bool lockedAndNamed(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
  struct stat status {};
  return ::fstat(fd, &status) != 0 || status.st_nlink > 0;
}

FileKind kindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::regular;
  if (S_ISDIR(mode)) return FileKind::directory;
  if (S_ISLNK(mode)) return FileKind::symbolicLink;
  if (S_ISFIFO(mode)) return FileKind::fifo;
  if (S_ISSOCK(mode)) return FileKind::socket;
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
  return statusOf(::stat(systemPath(path), &status), status);
}

FileStatus PosixFileSystem::linkStatus(const std::string& path) {
  struct stat status {};
  return statusOf(::lstat(systemPath(path), &status), status);
}

std::optional<std::string> PosixFileSystem::readLink(const std::string& path) {
  std::string target(PATH_MAX, '\0');
  ssize_t length = ::readlink(systemPath(path), target.data(), target.size());
  if (length < 0 || static_cast<std::size_t>(length) == target.size()) return std::nullopt;
  target.resize(static_cast<std::size_t>(length));
  return target;
}

FaultReport PosixFileSystem::mayAccess(const std::string& path, unsigned access) {
  if (::faccessat(AT_FDCWD, systemPath(path), static_cast<int>(access), AT_EACCESS) == 0)
    return FileFault::none;
  return reportOf(errno, SystemCall::open);
}

// A file system that counts no inodes at all keeps no such limit.
bool PosixFileSystem::hasRoomForFile(const std::string& folder) {
  struct statvfs status {};
  if (::statvfs(systemPath(folder), &status) != 0) return true;
  return status.f_files == 0 || status.f_ffree > 0;
}

// Learnt at the first question: the standard descriptors are set up before the
// first file, and stay.
const std::vector<FileIdentity>& PosixFileSystem::standardStreams() {
  if (standardStreams_) return *standardStreams_;
  std::vector<FileIdentity>& streams = standardStreams_.emplace();
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat status {};
    if (::fstat(fd, &status) == 0) streams.push_back(statusOf(0, status).identity);
  }
  return streams;
}

TemporaryResult PosixFileSystem::createTemporary(const std::string& folder, unsigned permissions) {
  if (!nameSource_) nameSource_.emplace(std::random_device{}());
  std::string name;
  name.reserve(folder.size() + 1 + temporaryPrefix.size() + temporaryLetters);
  ((name += folder) += '/') += temporaryPrefix;
  const std::size_t lettersAt = name.size();
  name.resize(lettersAt + temporaryLetters);
  for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
    // The exclusive create keeps names apart; the letters only make a clash rare.
    for (std::size_t count = 0; count < temporaryLetters; ++count)
      name[lettersAt + count] = nameLetters[(*nameSource_)() % (sizeof nameLetters - 1)];
    // Known to the crash handler before the file exists, so a crash the moment the
    // open returns still removes it; a name that turns out to be taken is forgotten
    // at once.
    TemporaryNames::keep(name.c_str());
    int fd = ::open(systemPath(name), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                    static_cast<mode_t>(permissions & modeBits));
    if (fd >= 0 && !lockedAndNamed(fd)) {
      TemporaryNames::forget(name.c_str());
      ::close(fd);  // taken for a leftover by another run, which removes it
      continue;
    }
    if (fd >= 0) {
      adopt(fd, Direction::writing);
      return {FileFault::none, fd, std::move(name), permissions & modeBits & ~umask_};
    }
    TemporaryNames::forget(name.c_str());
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
  remove(made.path);
  return {FileFault::none, made.handle};
}

FaultReport PosixFileSystem::rename(const std::string& from, const std::string& to) {
  if (::rename(systemPath(from), systemPath(to)) != 0) return reportOf(errno, SystemCall::create);
  TemporaryNames::forget(from.c_str());
  return FileFault::none;
}

FaultReport PosixFileSystem::remove(const std::string& path) {
  TemporaryNames::forget(path.c_str());
  if (::unlink(systemPath(path)) != 0 && errno != ENOENT)
    return reportOf(errno, SystemCall::create);
  return FileFault::none;
}

std::vector<std::string> PosixFileSystem::folderEntries(const std::string& folder,
                                                        std::string_view prefix) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(systemPath(folder));
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing))
    if (std::strncmp(entry->d_name, prefix.data(), prefix.size()) == 0)
      names.emplace_back(entry->d_name);
  ::closedir(listing);
  return names;
}

// The lock is taken without waiting: one that is held is a file in use. The name is
// removed only while it still names the file locked, an ordinary one.
bool PosixFileSystem::removeUnlocked(const std::string& path) {
  const char* name = systemPath(path);
  const int fd = ::open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  bool removed = false;
  struct stat opened {};
  struct stat named {};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
      ::lstat(name, &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
    removed = ::unlink(name) == 0;
  ::close(fd);
  return removed;
}

}  // namespace tintwell
