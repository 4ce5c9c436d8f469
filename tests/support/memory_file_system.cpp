// SPDX-License-Identifier: MIT
#include "support/memory_file_system.h"

#include <algorithm>
#include <cstring>

#include "core/run_error.h"

namespace tintwell::testing {
namespace {

std::string parentPath(const std::string& path) {
  return folderOf(path);
}

// The file system's clock counts whole seconds, while modification times are kept in nanoseconds.
constexpr std::int64_t nanosecondsPerSecond = 1000000000;

}  // namespace

MemoryFileSystem::MemoryFileSystem(std::string currentDirectory)
    : currentDirectory_(currentDirectory) {
  // The root comes first because makeDirectory climbs from parent to parent until it meets a path
  // that exists.
  makeNode("/", true);
  makeDirectory(currentDirectory);
}

// Follows links at the full path only; a link among the folders on the way is not resolved. A
// target is looked up exactly as it was stored, so it must be a full path. A dangling link gives
// the path of its absent target, which openForWriting uses to create the file there.
std::string MemoryFileSystem::followLinks(std::string path) const {
  // The limit ends a loop of links. The path then returned still names a link.
  for (int hop = 0; hop < 40; ++hop) {
    auto found = nodes_.find(path);
    if (found == nodes_.end() || found->second->linkTarget.empty()) return path;
    path = found->second->linkTarget;
  }
  return path;
}

std::shared_ptr<MemoryFileSystem::Node> MemoryFileSystem::find(const std::string& path) const {
  auto found = nodes_.find(followLinks(path));
  return found == nodes_.end() ? nullptr : found->second;
}

// Null both when the parent is absent and when it is something other than a directory, so callers
// need one test for a bad path.
std::shared_ptr<MemoryFileSystem::Node> MemoryFileSystem::parentOf(const std::string& path) const {
  std::shared_ptr<Node> parent = find(parentPath(path));
  return parent && parent->directory ? parent : nullptr;
}

// Puts a new node with a new inode under the path. If the path was taken, its old node is replaced
// there but lives on for open handles and other hard links, which share it.
std::shared_ptr<MemoryFileSystem::Node> MemoryFileSystem::makeNode(const std::string& path,
                                                                   bool directory) {
  auto node = std::make_shared<Node>();
  node->inode = nextInode_++;
  node->directory = directory;
  node->owner = owner_;
  node->group = group_;
  node->modified = clock_ * nanosecondsPerSecond;
  nodes_[path] = node;
  return node;
}

void MemoryFileSystem::setModified(const std::string& path, std::int64_t nanoseconds) {
  if (std::shared_ptr<Node> node = find(path)) node->modified = nanoseconds;
}

// Makes absent parents first: for "/a/b" with only "/" present, "/a" and then "/a/b". It stops at
// a path that exists, whatever its kind.
void MemoryFileSystem::makeDirectory(const std::string& path) {
  if (path.empty() || find(path)) return;
  makeDirectory(parentPath(path));
  makeNode(path, true);
}

// Adding a file over an existing one gives a new node, so the identity changes as well as the
// content.
void MemoryFileSystem::addFile(const std::string& path, std::string content) {
  makeDirectory(parentPath(path));
  makeNode(path, false)->bytes = std::move(content);
}

void MemoryFileSystem::addLink(const std::string& existing, const std::string& link) {
  makeDirectory(parentPath(link));
  // A hard link: both names share one node, so content, owner, permissions and identity stay the
  // same through either name.
  nodes_[link] = find(existing);
}

// The target need not exist, which is how a dangling link is set up.
void MemoryFileSystem::addSymbolicLink(const std::string& target, const std::string& link) {
  makeDirectory(parentPath(link));
  makeNode(link, false)->linkTarget = target;
}

void MemoryFileSystem::addDevice(const std::string& path) {
  makeDirectory(parentPath(path));
  makeNode(path, false)->device = true;
}

void MemoryFileSystem::addFifo(const std::string& path, bool read) {
  addDevice(path);
  nodes_[path]->deviceKind = FileKind::fifo;
  // With read false there is no reader at the other end, and openForWriting then fails with ENXIO,
  // as a non-blocking open of such a FIFO does.
  nodes_[path]->refusesOpen = !read;
}

void MemoryFileSystem::addSocket(const std::string& path) {
  addDevice(path);
  nodes_[path]->deviceKind = FileKind::socket;
  nodes_[path]->refusesOpen = true;
}

// Changes the entry itself, even when it is a symbolic link, whereas setPermissions changes what
// the link leads to.
void MemoryFileSystem::setOwner(const std::string& path, std::uint32_t owner, std::uint32_t group) {
  if (auto found = nodes_.find(path); found != nodes_.end()) {
    found->second->owner = owner;
    found->second->group = group;
  }
}

void MemoryFileSystem::setPermissions(const std::string& path, unsigned bits) {
  if (auto node = find(path)) node->permissions = bits;
}

std::optional<unsigned> MemoryFileSystem::permissions(const std::string& path) const {
  auto node = find(path);
  if (!node) return std::nullopt;
  return node->permissions;
}

std::optional<FileIdentity> MemoryFileSystem::identityOf(const std::string& path) const {
  auto node = find(path);
  if (!node) return std::nullopt;
  // The device number is the same for all nodes, so two paths have equal identities exactly when
  // they lead to the same node. statusOf must use the same number.
  return FileIdentity{1, node->inode};
}

// Lists names, not nodes: a file with two hard links appears twice, and symbolic links and devices
// are included.
std::vector<std::string> MemoryFileSystem::filePaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, node] : nodes_)
    if (!node->directory) paths.push_back(path);
  return paths;
}

// Removes the name without counting a call or meeting an injected fault, unlike remove. Open
// handles keep the node.
void MemoryFileSystem::removeFile(const std::string& path) {
  nodes_.erase(path);
}

void MemoryFileSystem::makeReadOnly(const std::string& path) {
  if (auto node = find(path)) node->readOnly = true;
}

void MemoryFileSystem::makeWriteOnly(const std::string& path) {
  if (auto node = find(path)) node->writeOnly = true;
}

// Only new entries are refused in a full directory; files already there can still be opened and
// written.
void MemoryFileSystem::markDirectoryFull(const std::string& path) {
  makeDirectory(path);
  find(path)->full = true;
}

// The nth call is counted from 1 for this path and kind of call, including calls made before the
// injection. The partial count matters to read and write alone.
void MemoryFileSystem::injectFault(const std::string& path, FileCall call, int nth,
                                   FaultReport fault, std::size_t partialCount) {
  injections_.push_back({path, call, nth, fault, partialCount});
}

bool MemoryFileSystem::exists(const std::string& path) const {
  return find(path) != nullptr;
}

bool MemoryFileSystem::isDirectory(const std::string& path) const {
  auto node = find(path);
  return node && node->directory;
}

std::optional<std::string> MemoryFileSystem::content(const std::string& path) const {
  auto node = find(path);
  if (!node || node->directory) return std::nullopt;
  return node->bytes;
}

std::vector<std::size_t> MemoryFileSystem::writeSizes(const std::string& path) const {
  auto node = find(path);
  return node ? node->writeSizes : std::vector<std::size_t>{};
}

int MemoryFileSystem::callCount(const std::string& path, FileCall call) const {
  auto found = calls_.find({path, call});
  return found == calls_.end() ? 0 : found->second;
}

// Paths are compared as the caller gave them, without following links, and calls on a handle count
// under the name it was opened with. The count goes up before the comparison, so an injection with
// nth 3 strikes on the third call and not on the fourth. When two injections match, the earlier
// one wins.
std::optional<MemoryFileSystem::Injection> MemoryFileSystem::countCall(const std::string& path,
                                                                       FileCall call) {
  int count = ++calls_[{path, call}];
  for (const Injection& injection : injections_)
    if (injection.path == path && injection.call == call && injection.nth == count)
      return injection;
  return std::nullopt;
}

// The order decides which fault is told when several apply: a full directory on a write-protected
// disk reports write protection.
FaultReport MemoryFileSystem::refusalOfNewFile(const Node& directory) const {
  if (writeProtected_) return {FileFault::writeProtected, EROFS};
  if (directory.full) return {FileFault::noRoomForEntry, ENOSPC};
  if (directory.readOnly) return {FileFault::accessDenied, EACCES};
  return {};
}

FileStatus MemoryFileSystem::statusOf(const std::shared_ptr<Node>& node,
                                      const std::string& path) const {
  if (!node) {
    // A parent that exists but is not a directory makes the path itself wrong; an absent parent is
    // reported as notFound.
    auto folder = find(parentPath(path));
    return {folder && !folder->directory ? FileFault::pathNotFound : FileFault::notFound};
  }
  FileStatus told;
  // The link test comes before the device test and the regular default. Since status follows links
  // first, it normally tells the target's kind, and linkStatus is the one that tells symbolicLink.
  told.kind = node->directory             ? FileKind::directory
              : !node->linkTarget.empty() ? FileKind::symbolicLink
              : node->device              ? node->deviceKind
                                          : FileKind::regular;
  told.identity = {1, node->inode};
  told.size = static_cast<std::int64_t>(node->bytes.size());
  told.mode = node->permissions;
  told.owner = node->owner;
  told.group = node->group;
  told.modifiedNanoseconds = node->modified;
  return told;
}

FileStatus MemoryFileSystem::status(const std::string& path) {
  if (auto injected = countCall(path, FileCall::status)) return {injected->fault};
  return statusOf(find(path), path);
}

FileStatus MemoryFileSystem::linkStatus(const std::string& path) {
  // Shares its counter with status, so an injected status fault counts calls to both.
  if (auto injected = countCall(path, FileCall::status)) return {injected->fault};
  auto found = nodes_.find(path);
  return statusOf(found == nodes_.end() ? nullptr : found->second, path);
}

std::optional<std::string> MemoryFileSystem::readLink(const std::string& path) {
  auto found = nodes_.find(path);
  if (found == nodes_.end() || found->second->linkTarget.empty()) return std::nullopt;
  return found->second->linkTarget;
}

FaultReport MemoryFileSystem::mayAccess(const std::string& path, unsigned access) {
  auto node = find(path);
  // Asking statusOf about a null node gives the same fault for an absent path as status would.
  if (!node) return statusOf(nullptr, path).fault;
  if ((access & readAccess) != 0 && node->writeOnly) return FileFault::accessDenied;
  // A request without write access ends here, so write protection and the read-only mark do not
  // affect it. The permission bits are not consulted.
  if ((access & writeAccess) == 0) return FileFault::none;
  if (writeProtected_) return {FileFault::writeProtected, EROFS};
  if (node->readOnly) return {FileFault::accessDenied, EACCES};
  return {};
}

bool MemoryFileSystem::hasRoomForFile(const std::string& folder) {
  auto node = find(folder);
  // An absent folder counts as having room; the fault comes later, when the file is created.
  return !node || !node->full;
}

OpenResult MemoryFileSystem::openForReading(const std::string& path) {
  if (auto injected = countCall(path, FileCall::open)) return {injected->fault};
  // The parent is checked before the node, so that a bad folder gives pathNotFound and an absent
  // file in a good folder gives notFound.
  if (!parentOf(path)) return {FileFault::pathNotFound};
  auto node = find(path);
  if (!node) return {FileFault::notFound};
  if (node->directory || node->writeOnly) return {FileFault::accessDenied};
  FileHandle handle = nextHandle_++;
  handles_[handle] = {path, node, 0};
  return {FileFault::none, handle};
}

OpenResult MemoryFileSystem::openDescribedForReading(const std::string& path) {
  auto named = nodes_.find(path);
  // A link in last place is refused with ELOOP, as an open with O_NOFOLLOW does. This happens
  // before the call is counted.
  if (named != nodes_.end() && !named->second->linkTarget.empty())
    return {{FileFault::other, ELOOP}};
  return openForReading(path);
}

// Opening keeps the existing content and starts at position 0. A caller that writes less than was
// there must call truncate to drop the old tail.
OpenResult MemoryFileSystem::openForWriting(const std::string& path) {
  if (auto injected = countCall(path, FileCall::open)) return {injected->fault};
  auto parent = parentOf(path);
  if (!parent) return {FileFault::pathNotFound};
  auto node = find(path);
  if (!node) {
    if (FaultReport refusal = refusalOfNewFile(*parent); refusal != FileFault::none)
      return {refusal};
    // Following the link creates the file at a dangling link's target and leaves the link in
    // place. The mask takes bits away: 0666 with a mask of 022 gives 0644.
    node = makeFile(followLinks(path), 0666);
  } else if (node->directory) {
    return {{FileFault::accessDenied, EISDIR}};
  } else if (node->refusesOpen) {
    return {{FileFault::notReady, ENXIO}};
  } else if (node->readOnly) {
    return {{FileFault::accessDenied, EACCES}};
  } else if (writeProtected_) {
    return {{FileFault::writeProtected, EROFS}};
  }
  FileHandle handle = nextHandle_++;
  handles_[handle] = {path, node, 0};
  return {FileFault::none, handle};
}

std::shared_ptr<MemoryFileSystem::Node> MemoryFileSystem::makeFile(const std::string& path,
                                                                   unsigned permissions) {
  auto node = makeNode(path, false);
  node->permissions = permissions & ~umask_;
  return node;
}

TemporaryResult MemoryFileSystem::createTemporary(const std::string& folder, unsigned permissions) {
  // Counted under the folder, because the file's name is not known until it has been made.
  if (auto injected = countCall(folder, FileCall::createTemporary)) return {injected->fault};
  auto parent = find(folder);
  if (!parent || !parent->directory) return {FileFault::pathNotFound};
  if (FaultReport refusal = refusalOfNewFile(*parent); refusal != FileFault::none) return {refusal};
  const std::string path =
      folder + "/" + std::string(temporaryPrefix) + std::to_string(nextTemporary_++);
  auto node = makeFile(path, permissions);
  FileHandle handle = nextHandle_++;
  handles_[handle] = {path, node, 0};
  // Returns the permissions left after the mask, which may be fewer than were asked for.
  return {FileFault::none, handle, path, node->permissions};
}

OpenResult MemoryFileSystem::createScratch() {
  if (auto injected = countCall(scratchPath, FileCall::createScratch)) return {injected->fault};
  // The node is not entered under a path, so no lookup finds it, and it goes away when its handle
  // is closed. All scratch files share one path for counting calls.
  auto node = std::make_shared<Node>();
  node->inode = nextInode_++;
  FileHandle handle = nextHandle_++;
  handles_[handle] = {scratchPath, node, 0};
  return {FileFault::none, handle};
}

int MemoryFileSystem::scratchFilesOpen() const {
  return static_cast<int>(std::count_if(handles_.begin(), handles_.end(), [](const auto& open) {
    return open.second.path == scratchPath;
  }));
}

FaultReport MemoryFileSystem::sync(FileHandle handle) {
  // Calls on a handle use at, which throws for a handle that is closed or was not given out. Only
  // close reports that as a fault.
  Handle& open = handles_.at(handle);
  if (auto injected = countCall(open.path, FileCall::sync)) return injected->fault;
  return FileFault::none;
}

FaultReport MemoryFileSystem::changeOwner(FileHandle handle, std::uint32_t owner,
                                          std::uint32_t group) {
  Handle& open = handles_.at(handle);
  // As with chown, an id of -1 leaves that owner or group unchanged.
  if (owner != static_cast<std::uint32_t>(-1)) open.node->owner = owner;
  if (group != static_cast<std::uint32_t>(-1)) open.node->group = group;
  return FileFault::none;
}

void MemoryFileSystem::setAttribute(const std::string& path, const std::string& name,
                                    std::string value) {
  // Appends without looking for the same name, while setAttributes replaces the whole list.
  if (auto node = find(path)) node->attributes.emplace_back(name, std::move(value));
}

std::optional<FileAttributes> MemoryFileSystem::attributes(const std::string& path) {
  auto node = find(path);
  if (!node) return std::nullopt;
  return node->attributes;
}

FaultReport MemoryFileSystem::setAttributes(FileHandle handle, const FileAttributes& attributes) {
  if (refuseAttributes_) return FileFault::other;
  handles_.at(handle).node->attributes = attributes;
  return FileFault::none;
}

FaultReport MemoryFileSystem::changeMode(FileHandle handle, unsigned permissions) {
  Handle& open = handles_.at(handle);
  if (auto injected = countCall(open.path, FileCall::changeMode)) return injected->fault;
  if (refuseModeChanges_) return FileFault::accessDenied;
  // The mode is set exactly as given; the mask applies only when a file is created.
  open.node->permissions = permissions;
  return FileFault::none;
}

FaultReport MemoryFileSystem::rename(const std::string& from, const std::string& to) {
  // Counted under the destination, so a fault for a rename must be injected on the new name.
  if (auto injected = countCall(to, FileCall::rename)) return injected->fault;
  auto found = nodes_.find(from);
  if (found == nodes_.end()) return FileFault::notFound;
  if (!parentOf(to)) return FileFault::pathNotFound;
  // The node moves with its identity and open handles. A file that stood at the destination loses
  // this name, but handles open on it still reach its bytes.
  nodes_[to] = found->second;
  nodes_.erase(from);
  return FileFault::none;
}

FaultReport MemoryFileSystem::remove(const std::string& path) {
  if (auto injected = countCall(path, FileCall::remove)) return injected->fault;
  // A name that is not there also gives none.
  nodes_.erase(path);
  return FileFault::none;
}

std::vector<std::string> MemoryFileSystem::folderEntries(const std::string& folder,
                                                         std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& [path, node] : nodes_)
    if (path != folder && parentPath(path) == folder &&
        std::string_view(path).substr(folder.size() + 1).starts_with(prefix))
      names.push_back(path.substr(folder.size() + 1));
  return names;
}

// A file open for writing is one a writer holds locked.
bool MemoryFileSystem::removeUnlocked(const std::string& path) {
  auto found = nodes_.find(path);
  if (found == nodes_.end() || found->second->directory || !found->second->linkTarget.empty())
    return false;
  // A handle opened for reading counts as well. Comparing nodes instead of paths also catches a
  // file opened under another hard link or renamed since.
  for (const auto& [handle, open] : handles_)
    if (open.node == found->second) return false;
  nodes_.erase(found);
  return true;
}

void MemoryFileSystem::interruptAtRead(int nth, int signalNumber) {
  interruptAtRead_ = nth;
  interruptSignal_ = signalNumber;
}

TransferResult MemoryFileSystem::read(FileHandle handle, char* buffer, std::size_t size) {
  Handle& open = handles_.at(handle);
  ++reads_;
  // Reads are counted over all files together, and later reads throw too once the number is
  // reached. Zero turns this off; readAt is not counted.
  if (interruptAtRead_ > 0 && reads_ >= interruptAtRead_)
    throw ProgramInterrupted{interruptSignal_};
  // Another handle may have cut the file below this position. With position 10 and 4 bytes, this
  // gives 4 - 4 = 0 where a plain subtraction would wrap round.
  std::size_t left = open.node->bytes.size() - std::min(open.position, open.node->bytes.size());
  // The chunk limit forces short reads: 100 bytes wanted, 60 left and a chunk of 16 give 16, so
  // callers have to loop.
  std::size_t count = std::min({size, left, readChunk_});
  FileFault fault = FileFault::none;
  if (auto injected = countCall(open.path, FileCall::read)) {
    // An injected fault can still deliver some bytes, and the position moves past them.
    count = std::min(count, injected->partialCount);
    fault = injected->fault;
  }
  if (count > 0) std::memcpy(buffer, open.node->bytes.data() + open.position, count);
  open.position += count;
  return {fault, count};
}

TransferResult MemoryFileSystem::readAt(FileHandle handle, std::int64_t offset, char* buffer,
                                        std::size_t size) {
  Handle& open = handles_.at(handle);
  const std::string& bytes = open.node->bytes;
  const std::size_t from = std::min(static_cast<std::size_t>(offset), bytes.size());
  std::size_t count = std::min({size, bytes.size() - from, readChunk_});
  // Shares the read counter with read, but a fault here delivers no bytes, and the handle's
  // position stays where it was.
  if (auto injected = countCall(open.path, FileCall::read)) return {injected->fault, 0};
  if (count > 0) std::memcpy(buffer, bytes.data() + from, count);
  return {FileFault::none, count};
}

TransferResult MemoryFileSystem::write(FileHandle handle, const char* data, std::size_t size) {
  Handle& open = handles_.at(handle);
  // A disk with 5 bytes free takes 5 of 8 and reports diskFull, so the start of the data is stored
  // even though the write fails.
  std::size_t count = std::min(size, freeSpace_);
  FileFault fault = count < size ? FileFault::diskFull : FileFault::none;
  if (auto injected = countCall(open.path, FileCall::write)) {
    count = std::min(count, injected->partialCount);
    fault = injected->fault;
  }
  std::string& bytes = open.node->bytes;
  // Only grows the content, so writing over the middle of a file keeps what follows.
  if (bytes.size() < open.position + count) bytes.resize(open.position + count);
  std::memcpy(bytes.data() + open.position, data, count);
  open.position += count;
  // The largest value stands for unlimited space and must not be counted down.
  if (freeSpace_ != static_cast<std::size_t>(-1)) freeSpace_ -= count;
  // Records the size asked for, not the number of bytes stored.
  open.node->writeSizes.push_back(size);
  // Each write moves the clock on by one second, so a file written later has a later time without
  // real waiting.
  open.node->modified = ++clock_ * nanosecondsPerSecond;
  return {fault, count};
}

FaultReport MemoryFileSystem::truncate(FileHandle handle) {
  Handle& open = handles_.at(handle);
  if (auto injected = countCall(open.path, FileCall::truncate)) return injected->fault;
  // Cuts at the handle's position and does not lengthen a shorter file.
  open.node->bytes.resize(std::min(open.position, open.node->bytes.size()));
  return FileFault::none;
}

FaultReport MemoryFileSystem::close(FileHandle handle) {
  auto found = handles_.find(handle);
  if (found == handles_.end()) return FileFault::other;
  // The path is copied because erasing the handle destroys it. The handle goes before a fault is
  // reported, so a failed close still releases it and must not be repeated.
  std::string path = found->second.path;
  handles_.erase(found);
  if (auto injected = countCall(path, FileCall::close)) return injected->fault;
  return FileFault::none;
}

}  // namespace tintwell::testing
