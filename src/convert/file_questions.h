// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/file_system.h"

namespace tintwell {

// The questions the program asks of a path before it opens anything, answered from
// the file system's plain facts, and the open of what they found.

// Where a path leads once every symbolic link on it is followed, part by part, as
// the system follows them, with one rule the system applies only where it is set up
// to: in a shared folder (sticky and writable by everyone, as /tmp or a board's
// upload folder) a link is followed, and a FIFO, device or socket at the end taken,
// only when it belongs to the runner or to the folder's owner. Anyone may put a
// name in such a folder; nobody but its owner may take it away.
struct WalkedPath {
  FaultReport fault;    // linkInSharedFolder, deviceInSharedFolder, ...
  bool exists = false;  // the file at the end is there: `status` is its own
  // With no link on it; for a missing file, the name the last link gives.
  std::string finalPath;
  FileStatus status;
};

WalkedPath walkPath(FileSystem& files, const std::string& path);
// The same into `walked`, whose name keeps its room: a run that walks a name for every
// entry allocates nothing for it.
void walkPath(FileSystem& files, const std::string& path, WalkedPath& walked);

// Opens for reading the file the walk finds at the end of `path`, and only that
// file: not one put in its place since. A walk of `path` made already (`known`)
// serves the first attempt; a file that is not the one it found is walked again.
OpenResult openWalkedForReading(FileSystem& files, const std::string& path,
                                const WalkedPath* known = nullptr);

// What the presence probe learns of a path.
struct Presence {
  FaultReport fault;
  bool exists = false;
  std::int64_t size = 0;
  // An ordinary file with bytes in it is opened for reading at once: the open tells
  // whether it may be read, and serves the reader that follows. Its handle (the
  // file the walk found), or the fault the open met; nothing was opened otherwise.
  std::optional<OpenResult> opened;
};

// Whether a file exists, with its size, as an open for update would answer: a file
// is refused when it can be neither read nor written; a missing one when its folder
// would not take a new file.
Presence examine(FileSystem& files, const std::string& path);
// The same, with what the walk found in `walked`, for the open that follows.
Presence examine(FileSystem& files, const std::string& path, WalkedPath& walked);

// What lies at an output's path, for replacing it whole. Symbolic links are
// followed to their final target, also to one that does not exist yet, by the
// walk's rule.
struct OutputFacts {
  FaultReport fault;
  bool exists = false;
  bool regular = false;  // an ordinary file, not a device, FIFO, socket or directory
  bool directory = false;
  bool writable = false;  // this process may write it
  // The program's own standard output or error: what the program writes there would
  // land in the file, so it is replaced even when its bytes do not change.
  bool standardStream = false;
  std::string finalPath;  // where the links lead; the path itself when there is none
  FileStatus status;      // the existing file's
};

OutputFacts describeOutput(FileSystem& files, const std::string& path);
// The same into `facts`, walked in `walked`: both keep the room of their names.
void describeOutput(FileSystem& files, const std::string& path, WalkedPath& walked,
                    OutputFacts& facts);

// Whether the folder of `path` would take a new file: none, or the fault that making
// one would meet (pathNotFound, accessDenied, writeProtected, noRoomForEntry, ...).
FaultReport folderTakesNewFile(FileSystem& files, const std::string& path);

}  // namespace tintwell
