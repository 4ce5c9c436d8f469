// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/error_code.h"
#include "core/file_system.h"
#include "core/run_error.h"

namespace tintwell {

// An output being replaced whole: its new bytes go to a temporary file beside it,
// which takes the output's name only when the writer closes without fault. Until
// then (and after any other ending) the output is exactly as it was.
struct Replacement {
  std::string temporaryPath;
  std::string outputPath;  // where the temporary file goes: the links' final target
};

// How an output is opened for writing.
struct OutputOpening {
  OpenResult opened;
  // Set when the file opened is a temporary one; without it the output itself is
  // open, to be cut and written in place.
  std::optional<Replacement> replacement;
};

// Opens the output at `path` for writing. A regular file that may be written (or a
// missing one) in a folder that takes a new file is replaced whole; a device, FIFO
// or socket, a read-only file, and an output whose folder takes no new file are
// written in place, and so meet the faults of an open for writing.
OutputOpening openOutput(FileSystem& files, const std::string& path);

// What opening the output at `path` for writing would meet, without making or
// opening anything: none, or the fault an open for writing would give.
FaultReport outputRefusal(FileSystem& files, const std::string& path);

// Puts the closed-for-writing temporary file in the output's place: the handle is
// written out already. Leaves the output untouched when its bytes are the same
// (sizes first, then the bytes, read through `scratch`), and sets `kept` then. The
// handle is released and the temporary file gone whatever happens; the first
// failure met, or nothing.
std::optional<FileFailure> commitReplacement(FileSystem& files, FileHandle handle,
                                             const Replacement& replacement, char* scratch,
                                             std::size_t scratchSize, bool* kept = nullptr);

// Drops the new bytes: the handle is released and the temporary file removed.
void abandonReplacement(FileSystem& files, FileHandle handle, const Replacement& replacement);

}  // namespace tintwell
