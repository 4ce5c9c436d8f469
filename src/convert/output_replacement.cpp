// SPDX-License-Identifier: MIT
#include "convert/output_replacement.h"

#include <cerrno>
#include <cstring>

#include "convert/file_fault_codes.h"
#include "convert/file_questions.h"

namespace tintwell {
namespace {

// Whether a temporary file may take the output's place: one that does not exist yet
// is made there, one that is not a plain file that may be written is left as it is.
bool replaceable(const OutputFacts& facts) {
  return !facts.exists || (facts.regular && facts.writable);
}

// The faults by which a folder refuses a new file (or is not there).
bool refusesNewFile(FileFault fault) {
  return fault == FileFault::accessDenied || fault == FileFault::writeProtected ||
         fault == FileFault::noRoomForEntry || fault == FileFault::pathNotFound;
}

// Reads up to `size` bytes, as many as the file gives before its end.
TransferResult readFully(FileSystem& files, FileHandle handle, char* buffer, std::size_t size) {
  std::size_t count = 0;
  while (count < size) {
    TransferResult part = files.read(handle, buffer + count, size - count);
    if (part.fault != FileFault::none) return {part.fault, count};
    if (part.count == 0) break;
    count += part.count;
  }
  return {FileFault::none, count};
}

struct Comparison {
  FaultReport fault;
  bool same = false;
};

// A handle that is released however its scope is left (a signal may end a read).
class ReadHandle {
 public:
  ReadHandle(FileSystem& files, const std::string& path)
      : files_(files), opened_(files.openForReading(path)) {}
  ~ReadHandle() {
    if (opened_.fault == FileFault::none) files_.close(opened_.handle);
  }
  ReadHandle(const ReadHandle&) = delete;
  ReadHandle& operator=(const ReadHandle&) = delete;
  FaultReport fault() const { return opened_.fault; }
  FileHandle handle() const { return opened_.handle; }

 private:
  FileSystem& files_;
  OpenResult opened_;
};

// The bytes of the two files, block by block through the two halves of `scratch`.
Comparison compareFiles(FileSystem& files, const std::string& first, const std::string& second,
                        char* scratch, std::size_t scratchSize) {
  ReadHandle a(files, first);
  if (a.fault() != FileFault::none) return {a.fault()};
  ReadHandle b(files, second);
  if (b.fault() != FileFault::none) return {b.fault()};
  const std::size_t half = scratchSize / 2;
  for (;;) {
    TransferResult left = readFully(files, a.handle(), scratch, half);
    if (left.fault != FileFault::none) return {left.fault};
    TransferResult right = readFully(files, b.handle(), scratch + half, half);
    if (right.fault != FileFault::none) return {right.fault};
    if (left.count != right.count || std::memcmp(scratch, scratch + half, left.count) != 0)
      return {};
    if (left.count < half) return {FileFault::none, true};
  }
}

// Whether the new bytes are those the output holds already: then the output, with
// its date and identity, is kept. The program's own standard output is always
// replaced, so what it writes there does not land in the output.
std::optional<bool> unchanged(FileSystem& files, const OutputFacts& old,
                              const Replacement& replacement, char* scratch,
                              std::size_t scratchSize, std::optional<FileFailure>& failure) {
  if (!old.exists || !old.regular || old.standardStream) return false;
  const FileStatus fresh = files.status(replacement.temporaryPath);
  if (fresh.fault != FileFault::none) {
    failure = transferFailure(fresh.fault);
    return std::nullopt;
  }
  if (fresh.size != old.status.size) return false;
  Comparison comparison =
      compareFiles(files, replacement.outputPath, replacement.temporaryPath, scratch, scratchSize);
  if (comparison.fault != FileFault::none) {
    failure = transferFailure(comparison.fault);
    return std::nullopt;
  }
  return comparison.same;
}

// The bits of a file made new: the umask takes its share.
constexpr unsigned newFileBits = 0666;
constexpr unsigned permissionBits = 0777;

// The new file takes the old one's owner and group where the system lets it (as
// root, or a group the user is in); otherwise it keeps the user's own. A change of
// owner may clear the set-id bits, so the mode is set after it.
void takeOwnerOf(FileSystem& files, FileHandle handle, const FileStatus& old,
                 const FileStatus& made) {
  if (old.owner == made.owner && old.group == made.group) return;
  if (files.changeOwner(handle, old.owner, old.group) != FileFault::none)
    files.changeOwner(handle, static_cast<std::uint32_t>(-1), old.group);
}

// A temporary file beside the output's final target, with the old file's owner and
// permission bits, or those of a new file.
TemporaryResult makeTemporary(FileSystem& files, const OutputFacts& facts) {
  const unsigned bits = facts.exists ? facts.status.mode & permissionBits : newFileBits;
  TemporaryResult temporary = files.createTemporary(folderOf(facts.finalPath), bits);
  if (temporary.fault != FileFault::none || !facts.exists) return temporary;
  const FileStatus made = files.status(temporary.path);
  bool ownerChanged = made.fault == FileFault::none &&
                      (made.owner != facts.status.owner || made.group != facts.status.group);
  if (ownerChanged) takeOwnerOf(files, temporary.handle, facts.status, made);
  if (ownerChanged || temporary.permissions != bits) {
    if (FaultReport fault = files.changeMode(temporary.handle, bits); fault != FileFault::none) {
      files.close(temporary.handle);
      files.remove(temporary.path);
      return {fault};
    }
  }
  return temporary;
}

// The output itself, at the end of the walk, kept only while the walk still leads
// there and to that file: nothing planted in its place since.
OpenResult openInPlace(FileSystem& files, const OutputFacts& facts) {
  OpenResult opened = files.openForWriting(facts.finalPath);
  if (opened.fault != FileFault::none || !opened.identity) return opened;
  const WalkedPath again = walkPath(files, facts.finalPath);
  if (again.fault == FileFault::none && again.exists && again.finalPath == facts.finalPath &&
      again.status.identity == *opened.identity)
    return opened;
  files.close(opened.handle);
  return {again.fault != FileFault::none ? again.fault : FaultReport(FileFault::other)};
}

}  // namespace

OutputOpening openOutput(FileSystem& files, const std::string& path) {
  OutputFacts facts = describeOutput(files, path);
  // What the walk to the output met (a link refused, a loop, a missing folder), an
  // open for writing would meet too.
  if (facts.fault != FileFault::none) return {{facts.fault}, std::nullopt};
  if (replaceable(facts)) {
    TemporaryResult temporary = makeTemporary(files, facts);
    if (temporary.fault == FileFault::none)
      return {{FileFault::none, temporary.handle},
              Replacement{std::move(temporary.path), facts.finalPath}};
    // Any other fault (no file handle left, a failing device) would meet the open
    // in place too.
    if (!refusesNewFile(temporary.fault)) return {{temporary.fault}, std::nullopt};
    // The folder takes no new file: the output is written in place, or refused as
    // an open for writing refuses it.
  }
  return {openInPlace(files, facts), std::nullopt};
}

FaultReport outputRefusal(FileSystem& files, const std::string& path) {
  OutputFacts facts = describeOutput(files, path);
  if (facts.fault != FileFault::none) return facts.fault;
  if (facts.directory) return {FileFault::accessDenied, EISDIR};
  // The refusal as the system words it.
  if (facts.exists && !facts.writable) {
    const FaultReport refused = files.mayAccess(facts.finalPath, writeAccess);
    return {FileFault::accessDenied, refused.systemError};
  }
  if (facts.exists) return {};
  return folderTakesNewFile(files, facts.finalPath);
}

std::optional<FileFailure> commitReplacement(FileSystem& files, FileHandle handle,
                                             const Replacement& replacement, char* scratch,
                                             std::size_t scratchSize, bool* kept) {
  const OutputFacts old = describeOutput(files, replacement.outputPath);
  std::optional<FileFailure> failure;
  std::optional<bool> same = unchanged(files, old, replacement, scratch, scratchSize, failure);
  if (!same || *same) {
    abandonReplacement(files, handle, replacement);
    if (kept && same) *kept = true;
    return failure;
  }
  // The new bytes reach the disk before they take an old output's place, so that a
  // crash cannot leave an empty file where a good bulletin was. A new output has no
  // old bytes to lose (the next run writes it again), and is spared the wait: a
  // sync costs about half a millisecond of the run's own time for each file.
  FaultReport fault = old.exists ? files.sync(handle) : FaultReport{};
  FaultReport closed = files.close(handle);
  if (fault == FileFault::none) fault = closed;
  if (fault == FileFault::none)
    fault = files.rename(replacement.temporaryPath, replacement.outputPath);
  if (fault == FileFault::none) return std::nullopt;
  files.remove(replacement.temporaryPath);
  return transferFailure(fault);
}

void abandonReplacement(FileSystem& files, FileHandle handle, const Replacement& replacement) {
  if (handle >= 0) files.close(handle);
  files.remove(replacement.temporaryPath);
}

}  // namespace tintwell
