// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>

#include <string>

#include "core/file_system.h"

namespace tintwell {

// Where a path leads once every symbolic link on it is followed, part by part, as
// the system follows them, with one rule the system applies only when the machine
// is set up to: in a shared folder (sticky and writable by everyone, as /tmp or a
// board's upload folder) a link is followed only when it belongs to the runner or
// to the folder's owner, and a FIFO, device or socket there only when it does.
// Anyone may plant a name in such a folder; only its owner may take it away.
struct WalkedPath {
  FileFault fault = FileFault::none;
  bool exists = false;  // the last part exists: `status` is its own (not a link's)
  // No link on it; for a missing file, the name the last link gives.
  std::string finalPath;
  struct stat status {};
};

// Walks the absolute `path`. `physicalStart` is a folder known to hold no link on
// its way (the current directory, as the system reports it): a path below it is
// walked from there, so a bare name costs one look.
WalkedPath walkPath(const std::string& path, const std::string& physicalStart);

// Whether a file of the kind and owner `found` in the folder `folder` may be opened
// as it is: a regular file or folder always; a FIFO, device or socket of another
// user in a shared folder never. The fault, or none.
FileFault sharedFolderRefusal(const struct stat& found, const std::string& folder);

}  // namespace tintwell
