// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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
  other,
};

// Names one file regardless of the path used: two paths with equal identities
// are the same file (links, case-insensitive file systems).
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

using FileHandle = int;

struct OpenResult {
  FileFault fault = FileFault::none;
  FileHandle handle = -1;
  // The identity of the file opened, when the open learnt it on the way.
  std::optional<FileIdentity> identity = std::nullopt;
};

struct TransferResult {
  FileFault fault = FileFault::none;
  std::size_t count = 0;  // bytes read or taken, also when a fault is reported
};

// What the presence probe learns of a path without leaving anything behind.
struct PresenceResult {
  FileFault fault = FileFault::none;
  bool exists = false;
  std::int64_t size = 0;
};

// What lies at an output's path, for replacing it whole. Symbolic links are
// followed to their final target, also to one that does not exist yet.
struct OutputFacts {
  FileFault fault = FileFault::none;
  bool exists = false;
  bool regular = false;  // an ordinary file, not a device, FIFO, socket or directory
  bool directory = false;
  bool writable = false;  // this process may write it
  // The program's own standard output or error: what the program writes there would
  // land in the file, so it is replaced even when its bytes do not change.
  bool standardStream = false;
  std::string finalPath;     // where the links lead; the path itself when there is none
  unsigned permissions = 0;  // the existing file's permission bits
  std::int64_t size = 0;
};

// A new, empty file made to take an output's place.
struct TemporaryResult {
  FileFault fault = FileFault::none;
  FileHandle handle = -1;
  std::string path;
};

// The program's only access to files. Paths are absolute, already resolved.
// Failures are returned, never thrown. The one exception: `read` throws
// ProgramInterrupted (core/run_error.h) once a terminating signal has arrived, so
// that a long conversion ends at once; every other call finishes without throwing,
// and a write stops blocking then, so the closing write-outs of an interrupted run
// still happen.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::optional<std::string> currentDirectory() = 0;
  // The identity of an existing file (links followed), or nothing.
  virtual std::optional<FileIdentity> identify(const std::string& path) = 0;
  // An existing file, for reading.
  virtual OpenResult openForReading(const std::string& path) = 0;
  // An existing file without cutting it, or a new empty one.
  virtual OpenResult openForWriting(const std::string& path) = 0;
  // Whether a file exists with its size; for a missing one, whether its directory
  // exists and would take a new file (faults as an open for update would give).
  virtual PresenceResult examine(const std::string& path) = 0;
  // Up to `size` bytes; a count of 0 with no fault is the end of the data.
  virtual TransferResult read(FileHandle handle, char* buffer, std::size_t size) = 0;
  // A count below `size` with diskFull is a short write: the file keeps what was taken.
  virtual TransferResult write(FileHandle handle, const char* data, std::size_t size) = 0;
  // Cuts the file at its current position.
  virtual FileFault truncate(FileHandle handle) = 0;
  // Releases the file. Nothing is held back: what a write took is the file's.
  virtual FileFault close(FileHandle handle) = 0;

  // Replacing an output whole: its new bytes go to a temporary file beside it, which
  // then takes its name in one step.
  virtual OutputFacts describeOutput(const std::string& path) = 0;
  // Whether the folder of `path` would take a new file: none, or the fault that
  // making one would meet (accessDenied, writeProtected, noRoomForEntry, ...).
  virtual FileFault folderTakesNewFile(const std::string& path) = 0;
  // A new empty file, open for writing, in the folder of `beside`, under a name that
  // begins with a dot (no configuration can name such a file). It gets `permissions`,
  // or without them the bits of a newly made file. A fault means the folder takes
  // no new file.
  virtual TemporaryResult createTemporary(const std::string& beside,
                                          std::optional<unsigned> permissions) = 0;
  // Has the bytes written so far reach the medium before the file takes a new name.
  virtual FileFault sync(FileHandle handle) = 0;
  // Puts `from` in the place of `to` in one step: a reader of `to` sees the old file
  // or the new one, never a part.
  virtual FileFault rename(const std::string& from, const std::string& to) = 0;
  virtual FileFault remove(const std::string& path) = 0;
};

}  // namespace tintwell
