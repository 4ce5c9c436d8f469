// SPDX-License-Identifier: MIT
#include "platform/path_walk.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/errno_faults.h"

namespace tintwell {
namespace {

// As the system follows links: more hops than this are a loop.
constexpr int mostLinkHops = 40;

// Both bits must be set: mode 01777 counts as shared, while 0777 without the sticky bit and 01755
// without write for others do not.
bool isShared(const struct stat& folder) {
  return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

// A name in a shared folder is the runner's to trust when the runner or the
// folder's owner made it: nobody else can have put it in anyone's way.
bool trusted(uid_t owner, const struct stat& folder) {
  return !isShared(folder) || owner == ::geteuid() || owner == folder.st_uid;
}

bool isSpecial(const struct stat& found) {
  return S_ISFIFO(found.st_mode) || S_ISCHR(found.st_mode) || S_ISBLK(found.st_mode) ||
         S_ISSOCK(found.st_mode);
}

// The root is kept as an empty string so that joining "/" and a part gives "/usr", not "//usr";
// system calls and results need it spelled "/".
std::string folderName(const std::string& folder) {
  return folder.empty() ? "/" : folder;
}

// The parts of `path` in reverse order, so that the next one is at the back.
void pushParts(std::string_view path, std::vector<std::string>& pending) {
  // Scans from the end and drops empty parts: "/a//b/" pushes "b", then "a". Parts already in
  // `pending` stay beneath the new ones, so a link's target is walked before the rest of the path.
  std::size_t end = path.size();
  while (end > 0) {
    std::size_t slash = path.rfind('/', end - 1);
    std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    if (end > start) pending.emplace_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    end = slash;
  }
}

std::optional<std::string> linkTarget(const std::string& link) {
  std::vector<char> buffer(PATH_MAX);
  ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
  // readlink cuts a long target without an error, so a completely filled buffer is treated as a
  // failure.
  if (length <= 0 || static_cast<std::size_t>(length) == buffer.size()) return std::nullopt;
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// The folder walked so far ("" is the root), with its status once it is asked for.
class Folder {
 public:
  void enter(std::string path, const struct stat& status) {
    path_ = std::move(path);
    status_ = status;
  }
  // Unlike enter, this has no status for the new path, so the old one must go or the next check
  // would judge the wrong folder.
  void restart(std::string path) {
    path_ = std::move(path);
    status_.reset();
  }
  // "/a/b" becomes "/a", "/a" becomes the root, and the root stays the root.
  void leave() {
    std::size_t slash = path_.rfind('/');
    restart(slash == std::string::npos ? std::string() : path_.substr(0, slash));
  }
  const std::string& path() const { return path_; }
  // The pointer is into this object and goes stale once the folder changes. On null, errno still
  // holds the reason, so callers read it at once.
  const struct stat* status() {
    if (!status_) {
      struct stat status {};
      if (::stat(folderName(path_).c_str(), &status) != 0) return nullptr;
      status_ = status;
    }
    return &*status_;
  }

 private:
  std::string path_;
  std::optional<struct stat> status_;
};

WalkedPath faulted(FileFault fault) {
  WalkedPath walked;
  walked.fault = fault;
  return walked;
}

// The kind is tested first, so a regular file costs no stat of its folder. A folder whose status
// cannot be had gives a fault, not a pass.
FileFault refusalIn(const struct stat& found, Folder& folder) {
  if (!isSpecial(found)) return FileFault::none;
  const struct stat* status = folder.status();
  if (!status) return faultFromErrno(errno, SystemCall::open);
  return trusted(found.st_uid, *status) ? FileFault::none : FileFault::deviceInSharedFolder;
}

// What the walk found at its end, the folder `folder` itself.
WalkedPath endAt(Folder& folder) {
  WalkedPath walked;
  walked.finalPath = folderName(folder.path());
  const struct stat* status = folder.status();
  if (!status) return faulted(faultFromErrno(errno, SystemCall::open));
  walked.exists = true;
  walked.status = *status;
  return walked;
}

}  // namespace

WalkedPath walkPath(const std::string& path, const std::string& physicalStart) {
  Folder folder;
  std::vector<std::string> pending;
  // The slash test keeps "/home/ann2/x" from passing as below "/home/ann".
  const bool below = physicalStart.size() > 1 && path.size() > physicalStart.size() &&
                     path.starts_with(physicalStart) && path[physicalStart.size()] == '/';
  if (below) {
    folder.restart(physicalStart);
    pushParts(std::string_view(path).substr(physicalStart.size()), pending);
  } else {
    pushParts(path, pending);
  }
  int hops = 0;
  while (!pending.empty()) {
    const std::string part = std::move(pending.back());
    pending.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      // Cutting the text is enough for "..", because links were already replaced on the way here.
      folder.leave();
      continue;
    }
    std::string here = folder.path() + "/" + part;
    struct stat status {};
    if (::lstat(here.c_str(), &status) != 0) {
      if (errno != ENOENT) return faulted(faultFromErrno(errno, SystemCall::open));
      if (!pending.empty()) return faulted(FileFault::pathNotFound);
      WalkedPath missing;
      missing.finalPath = std::move(here);
      return missing;
    }
    if (S_ISLNK(status.st_mode)) {
      const struct stat* holder = folder.status();
      if (!holder) return faulted(faultFromErrno(errno, SystemCall::open));
      if (!trusted(status.st_uid, *holder)) return faulted(FileFault::linkInSharedFolder);
      std::optional<std::string> target = linkTarget(here);
      // Hops add up over the whole walk, so the 41st link fails; a target that cannot be read
      // gives the same fault.
      if (++hops > mostLinkHops || !target) return faulted(faultFromErrno(ELOOP, SystemCall::open));
      // A relative target continues from the folder holding the link: in "/a/l/x" with l leading
      // to "../b", the walk goes up to the root and on to "/b/x".
      if (target->starts_with('/')) folder.restart({});
      pushParts(*target, pending);
      continue;
    }
    if (!pending.empty()) {
      if (!S_ISDIR(status.st_mode)) return faulted(FileFault::pathNotFound);
      // lstat has shown a real directory, so its status is handed on and saves a later stat.
      folder.enter(std::move(here), status);
      continue;
    }
    // `folder` is still the parent here, since the last part is never entered.
    if (FileFault refusal = refusalIn(status, folder); refusal != FileFault::none)
      return faulted(refusal);
    WalkedPath found;
    found.exists = true;
    found.finalPath = std::move(here);
    found.status = status;
    return found;
  }
  // Reached when no last name was looked up, as for "/", or a path ending in "." or "..".
  return endAt(folder);
}

FileFault sharedFolderRefusal(const struct stat& found, const std::string& folder) {
  Folder holder;
  holder.restart(folder == "/" ? std::string() : folder);
  return refusalIn(found, holder);
}

}  // namespace tintwell
