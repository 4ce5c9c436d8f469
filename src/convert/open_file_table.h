#pragma once

#include <optional>
#include <string_view>

#include "control/error_code.h"

namespace tintwell {

class FileSystem;

// Every open file of the run under a file number 1-255, lowest free first. Refuses
// conflicting opens and closes whatever is still open at the end of the run.
// The readers, writers and the probe are handles on entries of this table; the
// entries (with their 512-byte buffers) live here, so a file left open by an early
// end stays open, with its buffered lines, until closeAllFiles.
class OpenFileTable {
 public:
  explicit OpenFileTable(FileSystem& files);
  ~OpenFileTable();
  OpenFileTable(const OpenFileTable&) = delete;
  OpenFileTable& operator=(const OpenFileTable&) = delete;

  // Closes every open file as its own close would, writers with their final
  // write-out. Never raises: the first failure met is returned, and every file is
  // closed all the same.
  std::optional<ErrorCode> closeAllFiles();

  int openCount() const;

  FileSystem& fileSystem() { return files_; }

 private:
  FileSystem& files_;
  // The entries are the files helper's to lay out.
};

}  // namespace tintwell
