// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "convert/file_questions.h"
#include "core/error_code.h"
#include "core/file_system.h"
#include "core/run_error.h"

namespace tintwell {

struct OutputOpening;

// An output being written. Until the writer closes without fault the output is
// exactly as it was (a device, FIFO or socket aside, which is written as the bytes
// come). Its new bytes are first compared with the old output's, block by block as
// they come, and nothing is made while they are the same: an unchanged output is
// left as it is, with its date and its folder's. At the first difference they go to
// a temporary file beside the output, which takes the output's name at the close;
// where no such file can be made or renamed, or the old file's attributes cannot be
// carried to it, they are kept aside (in memory, then in a nameless file in the
// system's temporary folder) and written over the output at the close.
class OutputFile {
 public:
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Hands over the next bytes. The first failure, or nothing; after a short write
  // (diskFull) the output is abandoned already.
  std::optional<FileFailure> write(const char* data, std::size_t size);
  // The entry closed without fault: the new bytes take the output's place, where
  // they differ from its old ones. Everything is released, whatever happens; the
  // first failure met, or nothing.
  std::optional<FileFailure> commit();
  // Drops the new bytes and releases everything: the output stays as it was (a
  // device keeps what it was given).
  void abandon();
  // Whether what was handed over is in the output already (a device, FIFO or
  // socket): its bytes are kept when the run ends early.
  bool writtenAsItComes() const { return way_ == Way::direct; }
  // Whether the commit found the new bytes the same as the old ones, and so left the
  // output as it was, with its date: nothing a caller sees changed in it.
  bool leftAsItWas() const { return leftAsItWas_; }
  // The folder a temporary file for the output is made in: its final target's.
  std::string_view folder() const { return folderPartOf(facts_.finalPath); }

 private:
  friend OutputOpening openOutput(FileSystem& files, OutputFacts& facts,
                                  std::unique_ptr<OutputFile> spare);
  enum class Way { direct, comparing, replacing, holding, done };

  OutputFile(FileSystem& files, OutputFacts facts);
  // Takes up the output `facts` tell of, as a new one would, its name swapped with
  // theirs: a released output serves again without taking memory.
  void takeUp(OutputFacts& facts);
  std::optional<FileFailure> compare(const char* data, std::size_t size);
  // Where the new bytes go once they differ: a temporary file, or aside.
  FaultReport leaveComparison();
  // Leaves the comparison at the first difference: what was found the same goes
  // ahead of the new bytes.
  std::optional<FileFailure> diverge();
  std::optional<FileFailure> put(const char* data, std::size_t size);
  std::optional<FileFailure> hold(const char* data, std::size_t size);
  std::optional<FileFailure> commitTemporary();
  // Writes the bytes kept aside (or those of `from`, `size` of them) over the output.
  std::optional<FileFailure> writeOver(FileHandle from, std::int64_t size);
  char* scratch();
  void release();

  FileSystem& files_;
  OutputFacts facts_;
  Way way_ = Way::done;
  FileHandle handle_ = -1;  // direct: the output; replacing: the temporary file; holding: spill
  std::string temporaryPath_;
  bool pendingCut_ = false;  // direct: the old content is still to be cut away
  FileHandle old_ = -1;      // comparing: the old output, read beside the new bytes
  std::int64_t compared_ = 0;
  std::int64_t written_ = 0;  // replacing and holding: the bytes put so far
  std::string held_;          // holding, until they outgrow memory
  std::unique_ptr<char[]> scratch_;
  bool leftAsItWas_ = false;
};

// How an output is opened for writing: a fault, or the output ready for its bytes.
struct OutputOpening {
  FaultReport fault;
  std::unique_ptr<OutputFile> output;
  // The file opened, when it is the output itself (a device, FIFO or socket).
  std::optional<FileIdentity> identity;
};

// Opens the output at `path` for writing. A regular file that may be written, or a
// missing one, is compared and replaced or kept; a device, FIFO or socket is
// written as it is; a read-only file or a folder meets the faults of an open for
// writing.
OutputOpening openOutput(FileSystem& files, const std::string& path);
// The same, for an output whose facts were learnt already.
OutputOpening openOutput(FileSystem& files, OutputFacts facts);
// The same in `spare`, an output released (abandoned or committed) that serves again,
// or a new one when there is none; the room of the facts' name is swapped with the
// output's.
OutputOpening openOutput(FileSystem& files, OutputFacts& facts, std::unique_ptr<OutputFile> spare);

// What opening the output at `path` for writing would meet, without making or
// opening anything: none, or the fault an open for writing would give.
FaultReport outputRefusal(FileSystem& files, const std::string& path);

// Removes the temporary files in `folder` that no live run is writing: those an
// ended run left behind.
void removeLeftoverTemporaries(FileSystem& files, const std::string& folder);

}  // namespace tintwell
