// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/cell_grid.h"

namespace tintwell {

// Rows of a board picture (80 cells each) as lines of UTF-8 text for this terminal,
// every byte as its code page 437 glyph, each line ending in "\n". With colour, each
// line sets its colours and ends with the defaults in force again; the blanks at
// the end of a line are left out where no background colour shows in them. Without
// colour, no escape sequence at all and no trailing blanks.
std::string boardRowsText(std::span<const Cell> rows, bool useColour);

// A file read a block at a time, for the viewer.
class FileBlocks {
 public:
  explicit FileBlocks(const std::string& path);
  ~FileBlocks();
  FileBlocks(const FileBlocks&) = delete;
  FileBlocks& operator=(const FileBlocks&) = delete;

  // The next block; nothing at the end of the file or after a failure.
  std::optional<std::string_view> next();
  // Why the file could not be read, or empty.
  const std::string& failure() const { return failure_; }

 private:
  int fd_ = -1;
  std::string block_;
  std::string failure_;
};

}  // namespace tintwell
