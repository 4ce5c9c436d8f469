// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tintwell {

// What went wrong, in the terms the program's error codes are chosen by. The
// platform sorts its own failure reports into these; the caller picks the code,
// since the same condition gives different codes in different operations.
enum class FileFault {
  none,
  pathNotFound,      // a directory part of the path does not exist
  notFound,          // the file itself does not exist
  tooManyFiles,      // the process or the system has no more file handles
  noRoomForEntry,    // a directory has no room for a new file
  sharingViolation,  // another program holds a lock on the file
  accessDenied,      // refused for any other reason: permissions, a directory, ...
  writeProtected,    // the medium is read-only
  notReady,          // the drive is not ready
  mediaError,        // the medium cannot be read or recognised
  deviceError,       // any other device failure
  diskFull,          // no room for the bytes being written
  noMemory,
  // Refused by the program itself, in a folder anyone may put a name in (sticky and
  // writable by everyone): a link, or a FIFO, device or socket, that neither the
  // runner nor the folder's owner made.
  linkInSharedFolder,
  deviceInSharedFolder,
  // Found by the program in what an open could not take: a FIFO that no process
  // reads, a socket, neither of which a file's bytes can be written to.
  fifoWithoutReader,
  socketOutput,
  other,
};

// A fault as the system reported it: the program's kind of fault and the system's
// own error number behind it (0 where it gave none, or where the kind is the
// program's own reading of what it found), for the message that tells it. It
// stands for its kind wherever only the kind matters.
struct FaultReport {
  FileFault fault = FileFault::none;
  int systemError = 0;

  constexpr FaultReport() = default;
  constexpr FaultReport(FileFault kind, int error = 0) : fault(kind), systemError(error) {}
  constexpr operator FileFault() const { return fault; }
};

// Names one file regardless of the path used: two paths with equal identities
// are the same file (links, case-insensitive file systems).
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

using FileHandle = int;

// What every temporary file's name begins with: a dot, so no configuration can name
// one.
inline constexpr std::string_view temporaryPrefix = ".tintwell-";

// The folder a path names its file in: "/" for a name in the root, "." for a bare
// name (the current directory).
inline std::string_view folderPartOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}
inline std::string folderOf(const std::string& path) {
  return std::string(folderPartOf(path));
}

// What a name is, as the system tells it.
enum class FileKind {
  regular,
  directory,
  symbolicLink,  // only a question about the name itself sees one
  fifo,
  socket,
  other,  // a device
};

// What the system tells of a file without opening it.
struct FileStatus {
  FaultReport fault;  // notFound: nothing has that name
  FileKind kind = FileKind::regular;
  FileIdentity identity;
  std::int64_t size = 0;
  unsigned mode = 0;  // the permission bits with the set-id and sticky bits (07777)
  std::uint32_t owner = 0;
  std::uint32_t group = 0;
  std::int64_t modifiedNanoseconds = 0;  // the content's last change, since 1970
};

// A file's extended attributes (its ACL among them), name and value.
using FileAttributes = std::vector<std::pair<std::string, std::string>>;

// What a process may do with a file, as bits to combine.
inline constexpr unsigned readAccess = 4;
inline constexpr unsigned writeAccess = 2;
inline constexpr unsigned searchAccess = 1;

struct OpenResult {
  FaultReport fault;
  FileHandle handle = -1;
  // The identity of the file opened, when the open learnt it on the way.
  std::optional<FileIdentity> identity = std::nullopt;
  // The size of an ordinary file at its open, when the open learnt it.
  std::optional<std::int64_t> size = std::nullopt;
};

struct TransferResult {
  FaultReport fault;
  std::size_t count = 0;  // bytes read or taken, also when a fault is reported
};

// A new, empty file, open for writing.
struct TemporaryResult {
  FaultReport fault;
  FileHandle handle = -1;
  std::string path;
  unsigned permissions = 0;  // the bits it was made with: those asked less the umask
};

// The current directory, or the system's error when it cannot be learnt (it was
// removed, or a folder above it may not be read).
struct DirectoryResult {
  FaultReport fault;
  std::string path;
};

// The program's only access to files: the system's own operations, no policy. Paths
// are absolute, already resolved. Failures are returned, never thrown. The one
// exception: `read` and `readAt` throw ProgramInterrupted (core/run_error.h) once a terminating
// signal has arrived, so that a long conversion ends at once; every other call
// finishes without throwing, and a write stops blocking then, so the closing
// write-outs of an interrupted run still happen.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Told as it was at the time of asking; it holds until the next question.
  virtual const DirectoryResult& currentDirectory() = 0;
  // The user the process acts as (its effective user id): the one whose names it
  // may trust in a folder anyone may write to.
  virtual std::uint32_t userId() = 0;
  // The file a path names, its links followed.
  virtual FileStatus status(const std::string& path) = 0;
  // The name itself: a symbolic link is told as one.
  virtual FileStatus linkStatus(const std::string& path) = 0;
  // Where a symbolic link leads, as it was written; nothing when `path` is none.
  virtual std::optional<std::string> readLink(const std::string& path) = 0;
  // Whether this process may do `access` (the bits above) with the file: none, or
  // the refusal.
  virtual FaultReport mayAccess(const std::string& path, unsigned access) = 0;
  // Whether the file system holding `folder` has room for one more file.
  virtual bool hasRoomForFile(const std::string& folder) = 0;
  // The extended attributes of the file a path names (links followed): none for a
  // file system without them; nothing when they cannot be read.
  virtual std::optional<FileAttributes> attributes(const std::string& path) = 0;
  // The files the process's standard output and error are, where they are files.
  virtual const std::vector<FileIdentity>& standardStreams() = 0;

  // An existing file, for reading.
  virtual OpenResult openForReading(const std::string& path) = 0;
  // An existing file, for reading, whose name a walk has just described: a link at
  // the end of `path` is refused, not followed, and nothing more is asked of the file
  // (no identity is learnt).
  virtual OpenResult openDescribedForReading(const std::string& path) = 0;
  // An existing file without cutting it, or a new empty one.
  virtual OpenResult openForWriting(const std::string& path) = 0;
  // A new empty file in `folder`, open for writing, under a name that begins with a
  // dot (no configuration can name such a file), made with `permissions` less the
  // umask.
  virtual TemporaryResult createTemporary(const std::string& folder, unsigned permissions) = 0;
  // A new file for bytes kept aside, open for writing and reading back, that no name
  // leads to, in the system's temporary folder ($TMPDIR): gone once it is closed.
  virtual OpenResult createScratch() = 0;

  // Up to `size` bytes; a count of 0 with no fault is the end of the data.
  virtual TransferResult read(FileHandle handle, char* buffer, std::size_t size) = 0;
  // Up to `size` bytes from `offset`, leaving the position where it was; also of a
  // file open for writing.
  virtual TransferResult readAt(FileHandle handle, std::int64_t offset, char* buffer,
                                std::size_t size) = 0;
  // A count below `size` with diskFull is a short write: the file keeps what was taken.
  virtual TransferResult write(FileHandle handle, const char* data, std::size_t size) = 0;
  // Cuts the file at its current position.
  virtual FaultReport truncate(FileHandle handle) = 0;
  // Has the bytes written so far reach the medium.
  virtual FaultReport sync(FileHandle handle) = 0;
  virtual FaultReport changeOwner(FileHandle handle, std::uint32_t owner, std::uint32_t group) = 0;
  virtual FaultReport changeMode(FileHandle handle, unsigned permissions) = 0;
  // Gives the file exactly these extended attributes, removing any other it has.
  virtual FaultReport setAttributes(FileHandle handle, const FileAttributes& attributes) = 0;
  // Releases the file. Nothing is held back: what a write took is the file's.
  virtual FaultReport close(FileHandle handle) = 0;

  // Puts `from` in the place of `to` in one step: a reader of `to` sees the old file
  // or the new one, never a part.
  virtual FaultReport rename(const std::string& from, const std::string& to) = 0;
  // Removes a name; one that is not there is no fault.
  virtual FaultReport remove(const std::string& path) = 0;
  // The names in a folder that begin with `prefix` (none when it cannot be read):
  // the others are passed over as they are read, never copied.
  virtual std::vector<std::string> folderEntries(const std::string& folder,
                                                 std::string_view prefix) = 0;
  // Removes an ordinary file that no process holds a lock on (a writer holds one on
  // its temporary file while it writes it): whether it was removed.
  virtual bool removeUnlocked(const std::string& path) = 0;
};

}  // namespace tintwell
