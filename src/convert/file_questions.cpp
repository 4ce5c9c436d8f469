// SPDX-License-Identifier: MIT
#include "convert/file_questions.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tintwell {
namespace {

// As the system follows links: more hops than this are a loop.
constexpr int mostLinkHops = 40;
// A name that another file takes between the walk and the open is walked again, this
// many times at most.
constexpr int openAttempts = 3;
constexpr unsigned stickyBit = 01000;
constexpr unsigned writableByAll = 0002;

bool isFolder(FileSystem& files, const std::string& path) {
  const FileStatus found = files.status(path);
  return found.fault == FileFault::none && found.kind == FileKind::directory;
}

bool isShared(const FileStatus& folder) {
  return (folder.mode & stickyBit) != 0 && (folder.mode & writableByAll) != 0;
}

// A name in a shared folder is the runner's to trust when the runner or the
// folder's owner made it: anyone may put a name there, but only its owner (and the
// folder's) may take it away.
bool trusted(FileSystem& files, const FileStatus& found, const FileStatus& folder) {
  return !isShared(folder) || found.owner == files.userId() || found.owner == folder.owner;
}

// The parts of `path` in reverse order, so that the next one is at the back.
void pushParts(std::string_view path, std::vector<std::string>& pending) {
  std::size_t end = path.size();
  while (end > 0) {
    const std::size_t slash = path.rfind('/', end - 1);
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    if (end > start) pending.emplace_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    end = slash;
  }
}

// The folder a walk has reached ("" is the root), with its status once asked for.
class WalkedFolder {
 public:
  explicit WalkedFolder(FileSystem& files) : files_(files) {}
  void enter(std::string path, const FileStatus& status) {
    path_ = std::move(path);
    status_ = status;
  }
  void restart(std::string path) {
    path_ = std::move(path);
    status_.reset();
  }
  void leave() {
    const std::size_t slash = path_.rfind('/');
    restart(slash == std::string::npos ? std::string() : path_.substr(0, slash));
  }
  const std::string& path() const { return path_; }
  std::string name() const { return path_.empty() ? "/" : path_; }
  const FileStatus& status() {
    if (!status_) status_ = files_.status(name());
    return *status_;
  }

 private:
  FileSystem& files_;
  std::string path_;
  std::optional<FileStatus> status_;
};

// The walk's outcomes, put into the walk's room: the name keeps the room it had.
void refuse(WalkedPath& walked, FaultReport fault) {
  walked.fault = fault;
}

void missing(WalkedPath& walked, std::string_view path) {
  walked.finalPath.assign(path);
}

// A FIFO, device or socket at the end of the walk is refused where a link would be.
FaultReport refusalOfFound(FileSystem& files, const FileStatus& found, WalkedFolder& folder) {
  if (found.kind == FileKind::regular || found.kind == FileKind::directory) return FileFault::none;
  const FileStatus& holder = folder.status();
  if (holder.fault != FileFault::none) return holder.fault;
  return trusted(files, found, holder) ? FileFault::none : FileFault::deviceInSharedFolder;
}

void find(WalkedPath& walked, std::string_view path, const FileStatus& status) {
  walked.exists = true;
  walked.finalPath.assign(path);
  walked.status = status;
}

}  // namespace

// Walked part by part: a link in a folder's name is met as one in the file's. A path
// below the current directory starts there, since the system names that folder
// without links: a bare name costs one question.
void walkPath(FileSystem& files, const std::string& path, WalkedPath& walked) {
  walked.fault = {};
  walked.exists = false;
  walked.finalPath.clear();
  walked.status = {};
  const DirectoryResult& current = files.currentDirectory();
  const std::string& start = current.path;
  const bool below = start.size() > 1 && path.size() > start.size() + 1 &&
                     path.starts_with(start) && path[start.size()] == '/';
  const std::string_view rest = std::string_view(path).substr(below ? start.size() + 1 : 0);
  // A bare name that is no link, FIFO, device or socket is what its one question told;
  // any other goes on below with that answer.
  std::optional<FileStatus> told;
  if (below && rest.find('/') == std::string_view::npos && rest != "." && rest != "..") {
    const FileStatus& status = told.emplace(files.linkStatus(path));
    if (status.fault == FileFault::notFound) return missing(walked, path);
    if (status.fault != FileFault::none) return refuse(walked, status.fault);
    if (status.kind == FileKind::regular || status.kind == FileKind::directory)
      return find(walked, path, status);
  }
  WalkedFolder folder(files);
  std::vector<std::string> pending;
  if (below) folder.restart(start);
  pushParts(below ? std::string_view(path).substr(start.size()) : std::string_view(path), pending);
  int hops = 0;
  while (!pending.empty()) {
    const std::string part = std::move(pending.back());
    pending.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      folder.leave();
      continue;
    }
    std::string here = folder.path() + "/" + part;
    const FileStatus status = told ? *std::exchange(told, std::nullopt) : files.linkStatus(here);
    if (status.fault == FileFault::notFound && pending.empty()) return missing(walked, here);
    if (status.fault == FileFault::notFound) return refuse(walked, FileFault::pathNotFound);
    if (status.fault != FileFault::none) return refuse(walked, status.fault);
    if (status.kind == FileKind::symbolicLink) {
      const FileStatus& holder = folder.status();
      if (holder.fault != FileFault::none) return refuse(walked, holder.fault);
      if (!trusted(files, status, holder)) return refuse(walked, FileFault::linkInSharedFolder);
      std::optional<std::string> target = files.readLink(here);
      if (++hops > mostLinkHops || !target || target->empty())
        return refuse(walked, FileFault::other);
      if (target->starts_with('/')) folder.restart({});
      pushParts(*target, pending);
      continue;
    }
    if (!pending.empty()) {
      if (status.kind != FileKind::directory) return refuse(walked, FileFault::pathNotFound);
      folder.enter(std::move(here), status);
      continue;
    }
    if (FaultReport refusal = refusalOfFound(files, status, folder); refusal != FileFault::none)
      return refuse(walked, refusal);
    return find(walked, here, status);
  }
  const FileStatus& end = folder.status();
  if (end.fault != FileFault::none) return refuse(walked, end.fault);
  find(walked, folder.name(), end);
}

WalkedPath walkPath(FileSystem& files, const std::string& path) {
  WalkedPath walked;
  walkPath(files, path, walked);
  return walked;
}

Presence examine(FileSystem& files, const std::string& path, WalkedPath& walked) {
  walkPath(files, path, walked);
  if (walked.fault != FileFault::none) return {walked.fault};
  if (walked.exists) {
    const std::string& name = walked.finalPath;
    if (walked.status.kind == FileKind::directory) return {FileFault::accessDenied};
    std::optional<OpenResult> opened;
    if (walked.status.kind == FileKind::regular && walked.status.size > 0) {
      opened = files.openForReading(name);
      // Another file took the name since: the reader walks it again.
      if (opened->fault == FileFault::none && opened->identity &&
          *opened->identity != walked.status.identity) {
        files.close(opened->handle);
        opened.reset();
      }
    }
    const bool readable = opened && opened->fault == FileFault::none;
    if (!readable && files.mayAccess(name, readAccess) != FileFault::none) {
      if (FaultReport refused = files.mayAccess(name, writeAccess); refused != FileFault::none)
        return {refused};
    }
    return {FileFault::none, true, walked.status.size, opened};
  }
  if (FaultReport refused = folderTakesNewFile(files, walked.finalPath); refused != FileFault::none)
    return {refused};
  return {};
}

Presence examine(FileSystem& files, const std::string& path) {
  WalkedPath walked;
  return examine(files, path, walked);
}

// The walk's name is swapped into the facts, so that both keep their room.
void describeOutput(FileSystem& files, const std::string& path, WalkedPath& walked,
                    OutputFacts& facts) {
  walkPath(files, path, walked);
  facts.fault = walked.fault;
  facts.finalPath.swap(walked.finalPath);
  facts.exists = walked.exists;
  facts.regular = false;
  facts.directory = false;
  facts.writable = false;
  facts.standardStream = false;
  facts.status = {};
  if (!walked.exists) return;
  const FileStatus& found = walked.status;
  facts.regular = found.kind == FileKind::regular;
  facts.directory = found.kind == FileKind::directory;
  facts.writable = files.mayAccess(facts.finalPath, writeAccess) == FileFault::none;
  const std::vector<FileIdentity>& streams = files.standardStreams();
  facts.standardStream = std::find(streams.begin(), streams.end(), found.identity) != streams.end();
  facts.status = found;
}

OutputFacts describeOutput(FileSystem& files, const std::string& path) {
  WalkedPath walked;
  OutputFacts facts;
  describeOutput(files, path, walked, facts);
  return facts;
}

OpenResult openWalkedForReading(FileSystem& files, const std::string& path,
                                const WalkedPath* known) {
  for (int attempt = 0; attempt < openAttempts; ++attempt) {
    WalkedPath fresh;
    const WalkedPath& walked = attempt == 0 && known ? *known : (fresh = walkPath(files, path));
    if (walked.fault != FileFault::none) return {walked.fault};
    if (!walked.exists) return {FileFault::notFound};
    OpenResult opened = files.openForReading(walked.finalPath);
    if (opened.fault != FileFault::none || !opened.identity ||
        *opened.identity == walked.status.identity)
      return opened;
    files.close(opened.handle);  // another file took the name since: walked again
  }
  return {FileFault::other};
}

FaultReport folderTakesNewFile(FileSystem& files, const std::string& path) {
  const std::string folder = folderOf(path);
  if (!isFolder(files, folder)) return FileFault::pathNotFound;
  if (FaultReport refused = files.mayAccess(folder, writeAccess | searchAccess);
      refused != FileFault::none)
    return refused;
  if (!files.hasRoomForFile(folder)) return FileFault::noRoomForEntry;
  return FileFault::none;
}

}  // namespace tintwell
