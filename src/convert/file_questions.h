// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "core/file_system.h"

namespace tintwell {

// The questions the program asks of a path before it opens anything, answered from
// the file system's plain facts.

// What the presence probe learns of a path without leaving anything behind.
struct Presence {
  FileFault fault = FileFault::none;
  bool exists = false;
  std::int64_t size = 0;
};

// Whether a file exists, with its size, as an open for update would answer: a file
// is refused when it can be neither read nor written; a missing one when its folder
// would not take a new file.
Presence examine(FileSystem& files, const std::string& path);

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
  std::string finalPath;  // where the links lead; the path itself when there is none
  FileStatus status;      // the existing file's
};

OutputFacts describeOutput(FileSystem& files, const std::string& path);

// Whether the folder of `path` would take a new file: none, or the fault that making
// one would meet (pathNotFound, accessDenied, writeProtected, noRoomForEntry, ...).
FileFault folderTakesNewFile(FileSystem& files, const std::string& path);

}  // namespace tintwell
