// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>

#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "support/memory_file_system.h"

namespace tintwell::fuzzing {

// The in-memory files a fuzz target copies through: in.txt holds the input and is
// read `chunk` bytes at a time; out.txt is a device, written in place, so the
// writer's blocks go straight to it. The reader and the writer are open on them.
struct CopyFiles {
  CopyFiles(const std::string& content, std::size_t chunk, LoneLineFeed loneLineFeed)
      : reader(table, loneLineFeed) {
    files.addFile("/fuzz/in.txt", content);
    files.setReadChunk(chunk);
    files.addDevice("/fuzz/out.txt");
    reader.open("in.txt");
    writer.open("out.txt");
  }

  // Closes every file, which must go without a failure, and gives what out.txt holds.
  std::string output() {
    if (table.closeAllFiles()) std::abort();
    return files.content("/fuzz/out.txt").value_or("");
  }

  testing::MemoryFileSystem files{"/fuzz"};
  OpenFileTable table{files};
  LineReader reader;
  LineWriter writer{table};
};

}  // namespace tintwell::fuzzing
