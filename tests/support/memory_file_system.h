// SPDX-License-Identifier: MIT
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/file_system.h"

namespace tintwell::testing {

// The calls of a FileSystem that a fault can be injected into.
enum class FileCall {
  open,
  read,
  write,
  truncate,
  close,
  status,  // either question about a name, its links followed or not
  // Replacing an output; a temporary file's creation counts on its folder.
  createTemporary,
  createScratch,
  sync,
  changeMode,
  rename,
  remove,
};

// Files and directories in memory, with faults on demand. Paths are absolute and
// use "/"; the root "/" and the current directory always exist.
class MemoryFileSystem : public FileSystem {
 public:
  explicit MemoryFileSystem(std::string currentDirectory = "/work");

  // Setting up. Files and directories are made with every missing parent directory.
  void addFile(const std::string& path, std::string content);
  void makeDirectory(const std::string& path);
  // A second name of an existing file (a hard or symbolic link): the same bytes and identity.
  void addLink(const std::string& existing, const std::string& link);
  void removeFile(const std::string& path);
  // A symbolic link: `link` leads to `target`, which need not exist.
  void addSymbolicLink(const std::string& target, const std::string& link);
  // A file that is not a regular one (a device, a FIFO): written in place.
  void addDevice(const std::string& path);
  // A FIFO, read by a process or by none (an open for writing then finds no device);
  // a socket, which no open takes.
  void addFifo(const std::string& path, bool read);
  void addSocket(const std::string& path);
  void setPermissions(const std::string& path, unsigned bits);
  // When the file's content last changed, in nanoseconds since 1970.
  void setModified(const std::string& path, std::int64_t nanoseconds);
  // The umask newly made files get their bits by.
  void setUmask(unsigned mask) { umask_ = mask; }
  // A read-only file refuses writing; a read-only directory refuses new files.
  void makeReadOnly(const std::string& path);
  // A file that may be written but not read (mode 0200).
  void makeWriteOnly(const std::string& path);
  // A directory with no room for a new file.
  void markDirectoryFull(const std::string& path);
  // Makes every directory refuse new files as a write-protected medium does.
  void writeProtectMedium(bool protectedMedium = true) { writeProtected_ = protectedMedium; }
  // Every read delivers at most this many bytes, as a pipe or a slow device may: a
  // reader must not depend on full reads.
  void setReadChunk(std::size_t bytes) { readChunk_ = bytes == 0 ? 1 : bytes; }
  // The owner and group of the process: what a new file gets.
  void setProcessOwner(std::uint32_t owner, std::uint32_t group) {
    owner_ = owner;
    group_ = group;
  }
  // The owner and group of the name itself: a link's own, for a link.
  void setOwner(const std::string& path, std::uint32_t owner, std::uint32_t group);
  void setAttribute(const std::string& path, const std::string& name, std::string value);
  // Refuses to give files extended attributes, as some file systems do.
  void refuseAttributes(bool refuse = true) { refuseAttributes_ = refuse; }
  // Refuses every change of mode, as some mounted file systems do.
  void refuseModeChanges(bool refuse = true) { refuseModeChanges_ = refuse; }
  // Bytes the medium still takes; writes beyond are short writes (diskFull).
  void setFreeSpace(std::size_t bytes) { freeSpace_ = bytes; }
  void setCurrentDirectory(std::optional<std::string> directory) { currentDirectory_ = directory; }
  // The `nth` call (counted from 1) of this kind on this path reports `fault`. A read or
  // write so faulted still moves `partialCount` bytes first.
  // The fault may carry the system's error number the message tells.
  void injectFault(const std::string& path, FileCall call, int nth, FaultReport fault,
                   std::size_t partialCount = 0);

  // The `nth` read of any file (counted from 1 over all of them) and every read
  // after it throw ProgramInterrupted with `signalNumber`, as the platform's reads do
  // once a terminating signal has arrived.
  void interruptAtRead(int nth, int signalNumber);
  int readCount() const { return reads_; }

  // Looking at the result.
  bool exists(const std::string& path) const;
  bool isDirectory(const std::string& path) const;
  // The bytes of a file, exactly; nothing for a missing one.
  std::optional<std::string> content(const std::string& path) const;
  // The sizes of the writes handed to this path, in order.
  std::vector<std::size_t> writeSizes(const std::string& path) const;
  int openHandleCount() const { return static_cast<int>(handles_.size()); }
  std::optional<unsigned> permissions(const std::string& path) const;
  // The identity a path names now (after a rename, the new file's).
  std::optional<FileIdentity> identityOf(const std::string& path) const;
  // Every file and link path there is, directories left out.
  std::vector<std::string> filePaths() const;
  // How often a call of this kind was made on this path.
  int callCount(const std::string& path, FileCall call) const;

  // No current directory is one that was removed, as the system tells it.
  const DirectoryResult& currentDirectory() override {
    current_ = currentDirectory_ ? DirectoryResult{{}, *currentDirectory_}
                                 : DirectoryResult{{FileFault::notFound, ENOENT}, {}};
    return current_;
  }
  std::uint32_t userId() override { return owner_; }
  FileStatus status(const std::string& path) override;
  FileStatus linkStatus(const std::string& path) override;
  std::optional<std::string> readLink(const std::string& path) override;
  FaultReport mayAccess(const std::string& path, unsigned access) override;
  bool hasRoomForFile(const std::string& folder) override;
  std::optional<FileAttributes> attributes(const std::string& path) override;
  const std::vector<FileIdentity>& standardStreams() override { return standardStreams_; }
  OpenResult openForReading(const std::string& path) override;
  OpenResult openDescribedForReading(const std::string& path) override;
  OpenResult openForWriting(const std::string& path) override;
  TemporaryResult createTemporary(const std::string& folder, unsigned permissions) override;
  // Counts its calls, and takes its faults, on scratchPath.
  OpenResult createScratch() override;
  static constexpr const char* scratchPath = "(scratch)";
  // How many files made by createScratch are open.
  int scratchFilesOpen() const;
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
  FaultReport rename(const std::string& from, const std::string& to) override;
  FaultReport remove(const std::string& path) override;
  std::vector<std::string> folderEntries(const std::string& folder,
                                         std::string_view prefix) override;
  bool removeUnlocked(const std::string& path) override;

 private:
  struct Node {
    std::uint64_t inode = 0;
    bool directory = false;
    bool readOnly = false;
    bool writeOnly = false;
    bool full = false;
    bool device = false;
    FileKind deviceKind = FileKind::other;
    bool refusesOpen = false;  // a FIFO that nobody reads, a socket
    unsigned permissions = 0644;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::int64_t modified = 0;
    FileAttributes attributes;
    std::string linkTarget;  // a symbolic link: where it leads
    std::string bytes;
    std::vector<std::size_t> writeSizes;
  };
  struct Handle {
    std::string path;
    std::shared_ptr<Node> node;
    std::size_t position = 0;
  };
  struct Injection {
    std::string path;
    FileCall call;
    int nth;
    FaultReport fault;
    std::size_t partialCount;
  };

  std::shared_ptr<Node> find(const std::string& path) const;
  // The path the links from `path` end at.
  std::string followLinks(std::string path) const;
  std::shared_ptr<Node> parentOf(const std::string& path) const;
  std::shared_ptr<Node> makeNode(const std::string& path, bool directory);
  // Counts the call and gives the injected fault for it, if any.
  std::optional<Injection> countCall(const std::string& path, FileCall call);
  FaultReport refusalOfNewFile(const Node& directory) const;
  FileStatus statusOf(const std::shared_ptr<Node>& node, const std::string& path) const;
  std::shared_ptr<Node> makeFile(const std::string& path, unsigned permissions);

  std::map<std::string, std::shared_ptr<Node>> nodes_;
  std::map<FileHandle, Handle> handles_;
  std::map<std::pair<std::string, FileCall>, int> calls_;
  std::vector<Injection> injections_;
  std::optional<std::string> currentDirectory_;
  DirectoryResult current_;  // what currentDirectory last told
  std::vector<FileIdentity> standardStreams_;
  std::size_t freeSpace_ = static_cast<std::size_t>(-1);
  bool writeProtected_ = false;
  std::uint64_t nextInode_ = 1;
  unsigned umask_ = 022;
  int nextTemporary_ = 1;
  int reads_ = 0;
  int interruptAtRead_ = 0;  // 0: never
  int interruptSignal_ = 0;
  FileHandle nextHandle_ = 3;
  std::size_t readChunk_ = static_cast<std::size_t>(-1);
  std::uint32_t owner_ = 1000;
  std::uint32_t group_ = 1000;
  bool refuseModeChanges_ = false;
  bool refuseAttributes_ = false;
  std::int64_t clock_ = 0;  // seconds, one more for every write: the files' dates
};

}  // namespace tintwell::testing
