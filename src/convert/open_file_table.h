// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/output_replacement.h"
#include "core/error_code.h"
#include "core/file_system.h"

namespace tintwell {

// Each reader and writer holds one block of this size: the platform is asked for
// this much at a time and handed this much at a time. (The fuzz targets build with
// small blocks, so that refills and write-outs fall inside their short inputs.)
#ifndef TINTWELL_FILE_BUFFER_SIZE
#define TINTWELL_FILE_BUFFER_SIZE (1 << 20)
#endif
inline constexpr std::size_t fileBufferSize = TINTWELL_FILE_BUFFER_SIZE;
// Room after the block, so that a short piece can be moved with one wide load or
// store that may reach past its end.
inline constexpr std::size_t fileBufferSlack = 64;

// A file's block, aligned to a memory page: the system copies file data to and from
// such a block markedly faster than to one that starts elsewhere.
inline constexpr std::align_val_t fileBufferAlignment{4096};
struct FileBufferRelease {
  void operator()(char* block) const { ::operator delete[](block, fileBufferAlignment); }
};
using FileBuffer = std::unique_ptr<char[], FileBufferRelease>;
inline FileBuffer makeFileBuffer() {
  return FileBuffer(
      static_cast<char*>(::operator new[](fileBufferSize + fileBufferSlack, fileBufferAlignment)));
}
inline constexpr int highestFileNumber = 255;
// The most bytes a text holds: a written line (prefix and text) at most this many, a
// read line fewer.
inline constexpr std::size_t longestText = 32767;

enum class FileMode { reading, writing, update };

// One open file of the run.
struct OpenFile {
  FileMode mode = FileMode::reading;
  std::string name;  // as the run gave it: what a failure on the file names
  std::string resolvedName;
  std::optional<FileIdentity> identity;
  FileHandle handle = -1;
  FileBuffer buffer;         // readers and writers only
  std::size_t fill = 0;      // reading: bytes in the buffer; writing: bytes held
  std::size_t position = 0;  // reading: the next byte to take
  bool endFlag = false;      // reading: the end of the data or 0x1A has been met
  bool pendingCut = false;   // writing: the old content is still to be cut away
  // Writing to a temporary file that takes the output's place at the writer's close;
  // none: the output itself is written, in place.
  std::optional<Replacement> replacement;
};

// Every open file of the run under a file number 1-255, lowest free first. Refuses
// conflicting opens and closes whatever is still open at the end of the run.
// The readers, writers and the probe are handles on entries of this table; the
// entries (with their blocks) live here, so a file left open by an early
// end stays open, with its buffered lines, until closeAllFiles.
class OpenFileTable {
 public:
  explicit OpenFileTable(FileSystem& files);
  ~OpenFileTable();
  OpenFileTable(const OpenFileTable&) = delete;
  OpenFileTable& operator=(const OpenFileTable&) = delete;

  // Closes every open file that a run leaves open. A writer that replaces its
  // output drops its temporary file, so the output stays as it was; a writer in
  // place closes with its final write-out. Never raises: the first failure met is
  // returned, and every file is closed all the same.
  std::optional<FileFailure> closeAllFiles();

  int openCount() const;
  // The highest number of an open file; 0 when none is open.
  int highestOpenNumber() const;
  // Releases every file numbered above `fileNumber`, as an early end does: a writer
  // that replaces its output leaves the output as it was. For a run that goes past
  // a failing entry, whose files were all opened after the configuration.
  void abandonFilesAbove(int fileNumber);

  FileSystem& fileSystem() { return files_; }

  // Resolves the name, makes the conflict test and takes the lowest free number for
  // a new entry in `mode`, which the caller then opens; raises on failure, naming
  // `path`.
  int reserve(std::string_view path, FileMode mode);
  // Reserves an entry for reading or writing and opens its file with the platform:
  // an existing file to read, or one to write: a temporary file that takes the
  // output's place at its close, or (where it cannot be replaced whole) the output
  // itself, whose old content is cut at its first write-out. Raises on failure,
  // naming `path`, with nothing left open.
  int openFile(std::string_view path, FileMode mode);
  // The entry of a file open in `mode`; code 52 naming `name` when there is none.
  OpenFile& openEntry(int fileNumber, FileMode mode, std::string_view name);
  // The entry of an open file, or null.
  OpenFile* entry(int fileNumber) {
    if (fileNumber < 1 || fileNumber > highestFileNumber) return nullptr;
    return entries_[fileNumber].get();
  }
  // Frees an entry without asking the platform anything.
  void discard(int fileNumber);
  // Closes a file as its own close does: a writer writes out what it holds (and makes
  // a pending cut), and a temporary file takes its output's place; the platform
  // handle and the entry are released whatever happens, and after a failure no
  // temporary file is left. The first failure met, or nothing.
  std::optional<FileFailure> closeFile(int fileNumber);
  // Hands bytes of a writer to the platform, making the pending cut first. After a
  // short write the file is closed (a temporary one removed) and its entry freed;
  // the failure is returned.
  std::optional<FileFailure> handOver(int fileNumber, const char* data, std::size_t size);

 private:
  bool conflicts(const OpenFile& open, FileMode mode, const std::string& resolvedName,
                 const std::optional<FileIdentity>& identity) const;
  bool writerOpen() const;
  FileBuffer takeBuffer();
  std::optional<FileFailure> writeOutHeld(int fileNumber);
  // Releases the file without keeping anything of what a replacing writer wrote.
  void abandon(int fileNumber);

  FileSystem& files_;
  std::array<std::unique_ptr<OpenFile>, highestFileNumber + 1> entries_;  // [0] unused
  // The blocks of closed files, for the files opened after them: a run allocates
  // only as many as it holds open at once.
  std::vector<FileBuffer> spareBuffers_;
};

}  // namespace tintwell
