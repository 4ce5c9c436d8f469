// SPDX-License-Identifier: MIT
// The file system's part in replacing an output whole: what the output is, a
// temporary file beside it, and the rename that puts the new file in its place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/errno_faults.h"
#include "platform/path_walk.h"
#include "platform/posix_file_system.h"

namespace tintwell {
namespace {

constexpr const char* temporaryPattern = "/.tintwell-XXXXXX";
constexpr unsigned permissionBits = 0777;

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool sameFile(const struct stat& file, int descriptor) {
  struct stat other {};
  return ::fstat(descriptor, &other) == 0 && other.st_dev == file.st_dev &&
         other.st_ino == file.st_ino;
}

// The file the links from `path` end at, or the missing name the last one gives.
OutputFacts factsOf(const WalkedPath& walked) {
  OutputFacts facts;
  facts.fault = walked.fault;
  facts.finalPath = walked.finalPath;
  if (!walked.exists) return facts;
  const struct stat& status = walked.status;
  facts.exists = true;
  facts.regular = S_ISREG(status.st_mode);
  facts.directory = S_ISDIR(status.st_mode);
  facts.writable = ::faccessat(AT_FDCWD, facts.finalPath.c_str(), W_OK, AT_EACCESS) == 0;
  facts.standardStream = sameFile(status, STDOUT_FILENO) || sameFile(status, STDERR_FILENO);
  facts.permissions = static_cast<unsigned>(status.st_mode) & permissionBits;
  facts.size = static_cast<std::int64_t>(status.st_size);
  return facts;
}

// The new file takes the old one's owner and group where the system lets it (as
// root, or a group the user is in); otherwise it keeps the user's own.
void takeOwnerOf(const std::string& path, int descriptor) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return;
  if (status.st_uid == ::geteuid() && status.st_gid == ::getegid()) return;
  if (::fchown(descriptor, status.st_uid, status.st_gid) == 0) return;
  // Not allowed to give the file away: the group alone, where the user is in it.
  if (::fchown(descriptor, static_cast<uid_t>(-1), status.st_gid) != 0) return;
}

}  // namespace

OutputFacts PosixFileSystem::describeOutput(const std::string& path) {
  return factsOf(walkPath(path, currentDirectory().value_or("")));
}

FileFault PosixFileSystem::folderTakesNewFile(const std::string& path) {
  const std::string folder = folderOf(path);
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
    return FileFault::pathNotFound;
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return faultFromErrno(errno, SystemCall::create);
  return FileFault::none;
}

TemporaryResult PosixFileSystem::createTemporary(const std::string& beside,
                                                 std::optional<unsigned> permissions) {
  std::string name = folderOf(beside) + temporaryPattern;
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    FileFault fault =
        errno == ENOENT ? FileFault::pathNotFound : faultFromErrno(errno, SystemCall::create);
    return {fault, -1, {}};
  }
  if (permissions) takeOwnerOf(beside, fd);
  // Set after the owner: a change of owner may clear some bits.
  if (::fchmod(fd, permissions.value_or(newFilePermissions_) & permissionBits) != 0) {
    FileFault fault = faultFromErrno(errno, SystemCall::create);
    ::close(fd);
    ::unlink(name.c_str());
    return {fault, -1, {}};
  }
  OpenResult opened = adopt(fd, Direction::writing);
  return {opened.fault, opened.handle, std::move(name)};
}

FileFault PosixFileSystem::sync(FileHandle handle) {
  if (directionOf(handle) != Direction::writing) return FileFault::other;
  // A file system that cannot sync (EINVAL) has nothing more to do.
  if (::fdatasync(handle) != 0 && errno != EINVAL && errno != EROFS)
    return faultFromErrno(errno, SystemCall::write);
  return FileFault::none;
}

FileFault PosixFileSystem::rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return faultFromErrno(errno, SystemCall::create);
  return FileFault::none;
}

FileFault PosixFileSystem::remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    return faultFromErrno(errno, SystemCall::create);
  return FileFault::none;
}

}  // namespace tintwell
