// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/file_block.h"
#include "convert/file_questions.h"
#include "convert/output_replacement.h"
#include "core/error_code.h"
#include "core/file_system.h"

namespace tintwell {

inline constexpr int highestFileNumber = 255;
// The most bytes a text holds: a written line (prefix and text) at most this many, a
// read line fewer.
inline constexpr std::size_t longestText = 32767;

enum class FileMode { reading, writing, update };

// A claim on an open file of the table, as its reader or writer holds it. It goes
// stale when the file is closed (by its owner, a short write or an early end), so
// it never reaches a file opened later under the same number.
struct FileTicket {
  int number = 0;
  std::uint64_t serial = 0;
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

  // Closes every open file that a run leaves open. A writer drops its new bytes, so
  // the output stays as it was; one on a device, FIFO or socket closes with its
  // final write-out. Never raises: the first failure met is
  // returned, and every file is closed all the same.
  std::optional<FileFailure> closeAllFiles();

  int openCount() const;
  // How many outputs were closed without a new byte, and so left as they were,
  // with their dates: nothing a caller sees changed in them.
  std::uint64_t outputsKept() const { return outputsKept_; }
  // The highest number of an open file; 0 when none is open.
  int highestOpenNumber() const { return highestOpen_; }
  // Releases every file numbered above `fileNumber`, as an early end does: a writer
  // that replaces its output leaves the output as it was. For a run that goes past
  // a failing entry, whose files were all opened after the configuration.
  void abandonFilesAbove(int fileNumber);

  FileSystem& fileSystem() { return files_; }

  // A rehearsal (--check) writes nothing, yet a later entry may read what an earlier
  // one would have written: the outputs found fit so far, by resolved name, with the
  // longest line each would hold.
  void notePlannedOutput(std::string resolvedName, std::size_t longestLine) {
    plannedOutputs_.insert_or_assign(std::move(resolvedName), longestLine);
  }
  std::optional<std::size_t> plannedOutput(const std::string& resolvedName) const {
    auto found = plannedOutputs_.find(resolvedName);
    if (found == plannedOutputs_.end()) return std::nullopt;
    return found->second;
  }

  // The walk the presence probe makes of a source's resolved name (into probeWalk(),
  // which lets go of the probe held before), and what its open met: they serve the
  // next open of that name for reading, once (the walk as long as the file is still
  // the one it found). A handle that no such open takes is closed by the next
  // reservation, an early end or closeAllFiles.
  WalkedPath& probeWalk();
  void noteProbe(std::string_view name, const std::string& resolvedName,
                 std::optional<OpenResult> opened);

  // Resolves the name, makes the conflict test and takes the lowest free number for
  // a new entry in `mode`, which the caller then opens; raises on failure, naming
  // `path`.
  int reserve(std::string_view path, FileMode mode);
  // Makes the tests of a reservation in `mode` (the name, the conflicts, a free
  // number) without taking an entry, for a question about the file that opens
  // nothing of the table's; raises as reserve does. The resolved name, which holds
  // until the next reservation.
  const std::string& checkReservation(std::string_view path, FileMode mode);
  // The name of an entry as resolved by its reservation.
  const std::string& resolvedName(int fileNumber) const;
  // Reserves an entry for reading or writing and opens its file with the platform:
  // an existing file to read, or an output to write (convert/output_replacement).
  // Raises on failure, naming `path`, with nothing left open.
  FileTicket openFile(std::string_view path, FileMode mode);
  bool isOpen(int fileNumber) const;
  bool isOpen(FileTicket ticket) const;
  // The block of a file open for reading or writing; code 52 naming `name` when the
  // ticket's file is not open in that mode. The block holds until the file closes.
  ReadBlock& readBlock(FileTicket ticket, std::string_view name);
  WriteBlock& writeBlock(FileTicket ticket, std::string_view name);
  // Hands what a writer's block holds to its output. After a short write the file is
  // closed (its new bytes dropped) and the ticket stale; the failure is returned.
  std::optional<FileFailure> writeOut(FileTicket ticket);
  // Frees an entry without asking the platform anything.
  void discard(int fileNumber);
  // Closes a file as its own close does: a writer writes out what it holds and its
  // new bytes take the output's place; the platform handle and the entry are
  // released whatever happens, and after a failure the output is as it was. The
  // first failure met, or nothing (also for a stale ticket: its file is closed
  // already).
  std::optional<FileFailure> closeFile(FileTicket ticket);

 private:
  void sweepFolder(std::string_view folder);
  struct OpenFile;

  OpenFile* entry(int fileNumber) const;
  OpenFile* entry(FileTicket ticket) const;
  bool conflicts(const OpenFile& open, FileMode mode, const std::string& resolvedName,
                 const std::optional<FileIdentity>& identity) const;
  bool writerOpen() const;
  FileBuffer takeBuffer();
  void keepBuffer(FileBuffer buffer);
  std::optional<FileFailure> closeFile(int fileNumber);
  FileTicket openOutputFile(std::string_view path);
  // The name resolved for a reservation in `mode`, and the identity its conflict test
  // needs (left empty when it needs none).
  const std::string& resolveForReservation(std::string_view path, FileMode mode,
                                           std::optional<FileIdentity>& identity);
  // The lowest free number for the name, after the conflict test; raises on failure.
  int freeNumberFor(std::string_view path, FileMode mode, const std::string& resolvedName,
                    const std::optional<FileIdentity>& identity) const;
  // As reserve, for a name already resolved whose identity is known (or is none).
  int reserveResolved(std::string_view path, FileMode mode, const std::string& resolvedName,
                      std::optional<FileIdentity> identity);
  std::optional<FileFailure> writeOutHeld(int fileNumber);
  // Hands bytes of a writer to its output; a short write abandons the file.
  std::optional<FileFailure> handOver(int fileNumber, const char* data, std::size_t size);
  // Releases the file without keeping anything of what a writer wrote.
  void abandon(int fileNumber);

  FileSystem& files_;
  std::array<std::unique_ptr<OpenFile>, highestFileNumber + 1> entries_;  // [0] unused
  // No entry above this one is open; the scans of the table stop there.
  int highestOpen_ = 0;
  int writersOpen_ = 0;
  // Entries freed, for the next reservations.
  std::vector<std::unique_ptr<OpenFile>> spareEntries_;
  std::uint64_t lastSerial_ = 0;
  std::uint64_t outputsKept_ = 0;
  // The blocks of closed files, for the files opened after them: a run allocates
  // only as many as it holds open at once.
  std::vector<FileBuffer> spareBuffers_;
  // The folders whose leftover temporary files this run has removed.
  std::set<std::string, std::less<>> sweptFolders_;
  std::map<std::string, std::size_t> plannedOutputs_;
  // Where a name is resolved before its entry is taken, its room kept from entry to
  // entry.
  std::string resolving_;
  // The output's walk and facts, and a writer's output once closed, for the next
  // output: their names keep their room.
  WalkedPath outputWalk_;
  OutputFacts outputFacts_;
  std::unique_ptr<OutputFile> spareOutput_;
  struct Probed {
    std::string name;  // as the run gave it
    std::string resolvedName;
    WalkedPath walked;
    std::optional<OpenResult> opened;
  };
  // Closes the handle the probe left, if no open took it.
  void dropProbe();
  Probed probed_;
  bool probeHeld_ = false;
};

}  // namespace tintwell
