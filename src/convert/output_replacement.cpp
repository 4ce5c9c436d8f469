// SPDX-License-Identifier: MIT
#include "convert/output_replacement.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

#include "convert/file_fault_codes.h"

namespace tintwell {
namespace {

// The old output is read, and bytes are copied, this much at a time: little enough
// to be taken from the heap again and again without a call to the system.
constexpr std::size_t scratchSize = std::size_t{1} << 16;
// New bytes kept aside stay in memory up to this many; beyond, they go to a file.
constexpr std::size_t mostHeldInMemory = std::size_t{1} << 22;
// The bits of a file made new: the umask takes its share.
constexpr unsigned newFileBits = 0666;
constexpr unsigned permissionBits = 0777;

// The faults by which a folder refuses a new file (or is not there).
bool refusesNewFile(FileFault fault) {
  return fault == FileFault::accessDenied || fault == FileFault::writeProtected ||
         fault == FileFault::noRoomForEntry || fault == FileFault::pathNotFound;
}

// The faults by which a rename says that this name cannot be replaced (another
// user's file in a sticky folder, a mount point, a full folder), not that the
// device failed: the output may still be written where it is.
bool refusesReplacement(FileFault fault) {
  return fault == FileFault::accessDenied || fault == FileFault::other ||
         fault == FileFault::noRoomForEntry;
}

// The new file takes the old one's owner and group where the system lets it (as
// root, or a group the user is in); otherwise it keeps the user's own.
void takeOwnerOf(FileSystem& files, FileHandle handle, const FileStatus& old) {
  if (files.changeOwner(handle, old.owner, old.group) != FileFault::none)
    files.changeOwner(handle, static_cast<std::uint32_t>(-1), old.group);
}

// A temporary file beside the output's final target, with the old file's owner and
// permission bits, or those of a new file. A change of owner may clear the set-id
// bits, so the mode is set after it. A file system that refuses the change of mode
// keeps the bits it gives: no reason to give up the replacement.
TemporaryResult makeTemporary(FileSystem& files, const OutputFacts& facts) {
  const unsigned bits = facts.exists ? facts.status.mode & permissionBits : newFileBits;
  TemporaryResult temporary = files.createTemporary(folderOf(facts.finalPath), bits);
  if (temporary.fault != FileFault::none || !facts.exists) return temporary;
  const FileStatus made = files.status(temporary.path);
  const bool ownerChanged = made.fault == FileFault::none &&
                            (made.owner != facts.status.owner || made.group != facts.status.group);
  if (ownerChanged) takeOwnerOf(files, temporary.handle, facts.status);
  if (ownerChanged || temporary.permissions != bits) files.changeMode(temporary.handle, bits);
  return temporary;
}

// Writes all of `size` bytes; a short write is diskFull.
FaultReport writeAll(FileSystem& files, FileHandle handle, const char* data, std::size_t size) {
  if (size == 0) return FileFault::none;
  TransferResult written = files.write(handle, data, size);
  if (written.fault == FileFault::none && written.count < size) return FileFault::diskFull;
  return written.fault;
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

// The old file's extended attributes (its ACL among them) go to the new one, as its
// owner and mode do.
bool carryAttributes(FileSystem& files, const std::string& from, FileHandle to) {
  std::optional<FileAttributes> attributes = files.attributes(from);
  if (!attributes) return false;
  return attributes->empty() || files.setAttributes(to, *attributes) == FileFault::none;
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

// An open that found nothing to take the bytes (ENXIO) names what the output is,
// where it is a FIFO or a socket.
FaultReport inPlaceFault(const OutputFacts& facts, FaultReport fault) {
  if (fault.fault != FileFault::notReady) return fault;
  if (facts.status.kind == FileKind::fifo) return {FileFault::fifoWithoutReader, fault.systemError};
  if (facts.status.kind == FileKind::socket) return {FileFault::socketOutput, fault.systemError};
  return fault;
}

}  // namespace

OutputFile::OutputFile(FileSystem& files, OutputFacts facts)
    : files_(files), facts_(std::move(facts)) {}

OutputFile::~OutputFile() {
  abandon();
}

void OutputFile::takeUp(OutputFacts& facts) {
  abandon();
  std::swap(facts_, facts);
  pendingCut_ = false;
  compared_ = 0;
  written_ = 0;
  leftAsItWas_ = false;
}

char* OutputFile::scratch() {
  if (!scratch_) scratch_ = std::make_unique_for_overwrite<char[]>(scratchSize);
  return scratch_.get();
}

std::optional<FileFailure> OutputFile::write(const char* data, std::size_t size) {
  switch (way_) {
    case Way::direct:
      if (pendingCut_) {
        pendingCut_ = false;
        if (FaultReport fault = files_.truncate(handle_); fault != FileFault::none)
          return transferFailure(fault);
      }
      if (FaultReport fault = writeAll(files_, handle_, data, size); fault != FileFault::none) {
        if (fault == FileFault::diskFull) abandon();
        return transferFailure(fault);
      }
      return std::nullopt;
    case Way::comparing:
      return compare(data, size);
    case Way::replacing:
    case Way::holding:
      return put(data, size);
    case Way::done:
      break;
  }
  return FileFailure{ErrorCode::badFileNameOrNumber};
}

// The new bytes against the old ones in the same place. A block that differs, or
// that the old file has not got, ends the comparison; the block is put whole. The old
// bytes are read into the scratch block, which the output keeps when it serves the
// next one: a run allocates it once.
std::optional<FileFailure> OutputFile::compare(const char* data, std::size_t size) {
  bool same = compared_ + static_cast<std::int64_t>(size) <= facts_.status.size;
  char* const oldBytes = same ? scratch() : nullptr;
  for (std::size_t done = 0; same && done < size;) {
    const std::size_t wanted = std::min(scratchSize, size - done);
    TransferResult old = readFully(files_, old_, oldBytes, wanted);
    if (old.fault != FileFault::none) return transferFailure(old.fault);
    same = old.count == wanted && std::memcmp(oldBytes, data + done, wanted) == 0;
    done += wanted;
  }
  if (same) {
    compared_ += static_cast<std::int64_t>(size);
    return std::nullopt;
  }
  if (std::optional<FileFailure> failure = diverge()) return failure;
  return put(data, size);
}

// A temporary file beside the output; where its folder takes no new file, or the old
// file's attributes cannot be carried to it, the bytes are kept aside.
FaultReport OutputFile::leaveComparison() {
  TemporaryResult temporary = makeTemporary(files_, facts_);
  if (temporary.fault == FileFault::none &&
      !carryAttributes(files_, facts_.finalPath, temporary.handle)) {
    files_.close(temporary.handle);
    files_.remove(temporary.path);
    way_ = Way::holding;
  } else if (temporary.fault == FileFault::none) {
    way_ = Way::replacing;
    handle_ = temporary.handle;
    temporaryPath_ = std::move(temporary.path);
  } else if (refusesNewFile(temporary.fault)) {
    way_ = Way::holding;
  } else {
    return temporary.fault;
  }
  return FileFault::none;
}

std::optional<FileFailure> OutputFile::diverge() {
  if (FaultReport fault = leaveComparison(); fault != FileFault::none)
    return FileFailure{writeOpenFailureCode(fault), systemCause(fault)};
  // What was found the same goes ahead, read from the very file it was compared with.
  for (std::int64_t offset = 0; offset < compared_;) {
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::int64_t>(scratchSize, compared_ - offset));
    TransferResult old = files_.readAt(old_, offset, scratch(), wanted);
    if (old.fault != FileFault::none) return transferFailure(old.fault);
    if (old.count == 0) return transferFailure(FileFault::other);  // cut meanwhile
    if (std::optional<FileFailure> failure = put(scratch(), old.count)) return failure;
    offset += static_cast<std::int64_t>(old.count);
  }
  if (old_ >= 0) files_.close(old_);
  old_ = -1;
  return std::nullopt;
}

std::optional<FileFailure> OutputFile::put(const char* data, std::size_t size) {
  if (way_ == Way::holding) return hold(data, size);
  if (FaultReport fault = writeAll(files_, handle_, data, size); fault != FileFault::none) {
    if (fault == FileFault::diskFull) abandon();
    return transferFailure(fault);
  }
  written_ += static_cast<std::int64_t>(size);
  return std::nullopt;
}

// Memory first; past its bound, a file that no name leads to.
std::optional<FileFailure> OutputFile::hold(const char* data, std::size_t size) {
  if (handle_ < 0 && held_.size() + size <= mostHeldInMemory) {
    try {
      held_.append(data, size);
    } catch (const std::bad_alloc&) {
      return FileFailure{ErrorCode::outOfMemory};
    }
    written_ += static_cast<std::int64_t>(size);
    return std::nullopt;
  }
  if (handle_ < 0) {
    OpenResult spill = files_.createScratch();
    if (spill.fault != FileFault::none) return transferFailure(spill.fault);
    handle_ = spill.handle;
    FaultReport fault = writeAll(files_, handle_, held_.data(), held_.size());
    std::string().swap(held_);
    if (fault != FileFault::none) return transferFailure(fault);
  }
  if (FaultReport fault = writeAll(files_, handle_, data, size); fault != FileFault::none)
    return transferFailure(fault);
  written_ += static_cast<std::int64_t>(size);
  return std::nullopt;
}

std::optional<FileFailure> OutputFile::commit() {
  std::optional<FileFailure> failure;
  if (way_ == Way::direct) {
    if (pendingCut_) failure = write(nullptr, 0);
  } else if (way_ == Way::comparing && compared_ != facts_.status.size) {
    failure = diverge();
  } else if (way_ == Way::comparing) {
    leftAsItWas_ = true;
  }
  if (!failure && way_ == Way::replacing) failure = commitTemporary();
  if (!failure && way_ == Way::holding) failure = writeOver(handle_, written_);
  if (way_ == Way::direct && handle_ >= 0) {
    FaultReport closed = files_.close(handle_);
    handle_ = -1;
    if (!failure && closed != FileFault::none) failure = transferFailure(closed);
  }
  abandon();
  return failure;
}

// The new bytes reach the disk before they take an old output's place, so that a
// crash cannot leave an empty file where a good bulletin was. A new output has no
// old bytes to lose (the next run writes it again), and is spared the wait: a sync
// costs about half a millisecond of the run's own time for each file.
std::optional<FileFailure> OutputFile::commitTemporary() {
  FaultReport fault = facts_.exists ? files_.sync(handle_) : FaultReport{};
  FaultReport closed = files_.close(handle_);
  handle_ = -1;
  if (fault == FileFault::none) fault = closed;
  if (fault != FileFault::none) return transferFailure(fault);
  fault = files_.rename(temporaryPath_, facts_.finalPath);
  if (fault == FileFault::none) {
    temporaryPath_.clear();
    return std::nullopt;
  }
  if (!facts_.exists || !refusesReplacement(fault)) return transferFailure(fault);
  // The name cannot be replaced, but the file may be written: its new bytes, whole
  // in the temporary file, are written over it.
  OpenResult made = files_.openForReading(temporaryPath_);
  if (made.fault != FileFault::none) return transferFailure(fault);
  std::optional<FileFailure> failure = writeOver(made.handle, written_);
  files_.close(made.handle);
  return failure;
}

// The output's old bytes give way only now, when all the new ones are known: the
// one moment at which the output is neither its old bytes nor its new ones.
std::optional<FileFailure> OutputFile::writeOver(FileHandle from, std::int64_t size) {
  OpenResult output = openInPlace(files_, facts_);
  if (output.fault != FileFault::none)
    return FileFailure{writeOpenFailureCode(output.fault), systemCause(output.fault)};
  FaultReport fault;
  if (from < 0) {
    fault = writeAll(files_, output.handle, held_.data(), held_.size());
  } else {
    for (std::int64_t offset = 0; fault == FileFault::none && offset < size;) {
      const std::size_t wanted =
          static_cast<std::size_t>(std::min<std::int64_t>(scratchSize, size - offset));
      TransferResult part = files_.readAt(from, offset, scratch(), wanted);
      fault = part.fault != FileFault::none ? part.fault
              : part.count == 0             ? FaultReport{FileFault::other}
                                : writeAll(files_, output.handle, scratch(), part.count);
      offset += static_cast<std::int64_t>(part.count);
    }
  }
  if (fault == FileFault::none) fault = files_.truncate(output.handle);
  FaultReport closed = files_.close(output.handle);
  if (fault == FileFault::none) fault = closed;
  if (fault != FileFault::none) return transferFailure(fault);
  return std::nullopt;
}

void OutputFile::abandon() {
  if (old_ >= 0) files_.close(old_);
  old_ = -1;
  if (handle_ >= 0) files_.close(handle_);
  handle_ = -1;
  if (!temporaryPath_.empty()) files_.remove(temporaryPath_);
  temporaryPath_.clear();
  std::string().swap(held_);
  way_ = Way::done;
}

OutputOpening openOutput(FileSystem& files, const std::string& path) {
  return openOutput(files, describeOutput(files, path));
}

OutputOpening openOutput(FileSystem& files, OutputFacts facts) {
  return openOutput(files, facts, nullptr);
}

OutputOpening openOutput(FileSystem& files, OutputFacts& facts, std::unique_ptr<OutputFile> spare) {
  // What the walk to the output met (a link refused, a loop, a missing folder), an
  // open for writing would meet too.
  if (facts.fault != FileFault::none) return {facts.fault, nullptr, std::nullopt};
  std::unique_ptr<OutputFile> output =
      spare ? std::move(spare) : std::unique_ptr<OutputFile>(new OutputFile(files, {}));
  output->takeUp(facts);
  const OutputFacts& described = output->facts_;
  if (!described.exists) {
    TemporaryResult temporary = makeTemporary(files, described);
    if (temporary.fault == FileFault::none) {
      output->way_ = OutputFile::Way::replacing;
      output->handle_ = temporary.handle;
      output->temporaryPath_ = std::move(temporary.path);
      return {FileFault::none, std::move(output), std::nullopt};
    }
    // Any other fault (no file handle left, a failing device) would meet the open in
    // place too; a refusal is met there as an open for writing meets it.
    if (!refusesNewFile(temporary.fault)) return {temporary.fault, nullptr, std::nullopt};
  } else if (described.regular && described.writable) {
    // The program's own standard output or error is replaced even when its bytes
    // are the same, so that what the program writes there does not land in it; a
    // file that cannot be read (write-only) is taken as changed.
    // The walk described it: opened without following a link put there since, and
    // asked nothing more.
    OpenResult old = described.standardStream
                         ? OpenResult{FileFault::accessDenied, -1, std::nullopt}
                         : files.openDescribedForReading(described.finalPath);
    output->way_ = OutputFile::Way::comparing;
    if (old.fault == FileFault::none) {
      output->old_ = old.handle;
    } else if (FaultReport fault = output->leaveComparison(); fault != FileFault::none) {
      return {fault, nullptr, std::nullopt};
    }
    return {FileFault::none, std::move(output), std::nullopt};
  }
  OpenResult opened = openInPlace(files, described);
  if (opened.fault != FileFault::none)
    return {inPlaceFault(described, opened.fault), nullptr, std::nullopt};
  output->way_ = OutputFile::Way::direct;
  output->handle_ = opened.handle;
  output->pendingCut_ = true;
  return {FileFault::none, std::move(output), opened.identity};
}

FaultReport outputRefusal(FileSystem& files, const std::string& path) {
  OutputFacts facts = describeOutput(files, path);
  if (facts.fault != FileFault::none) return facts.fault;
  if (facts.directory) return {FileFault::accessDenied, EISDIR};
  // No open takes a socket; whether a FIFO has a reader only an open would learn,
  // and a reader would take its close for the end of a bulletin.
  if (facts.exists && facts.status.kind == FileKind::socket)
    return {FileFault::socketOutput, ENXIO};
  // The refusal as the system words it; a read-only medium is what the open meets
  // there, not a refusal of the file's.
  if (facts.exists && !facts.writable) {
    const FaultReport refused = files.mayAccess(facts.finalPath, writeAccess);
    if (refused.fault == FileFault::writeProtected) return refused;
    return {FileFault::accessDenied, refused.systemError};
  }
  if (facts.exists) return {};
  return folderTakesNewFile(files, facts.finalPath);
}

void removeLeftoverTemporaries(FileSystem& files, const std::string& folder) {
  for (const std::string& name : files.folderEntries(folder, temporaryPrefix))
    files.removeUnlocked(folder + "/" + name);
}

}  // namespace tintwell
