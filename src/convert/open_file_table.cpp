// SPDX-License-Identifier: MIT
#include "convert/open_file_table.h"

#include <algorithm>
#include <new>
#include <utility>

#include "convert/file_fault_codes.h"
#include "convert/file_questions.h"
#include "convert/name_resolution.h"
#include "core/run_error.h"

namespace tintwell {

namespace {

// The spare blocks and entries kept: as many as the program holds files open at once.
constexpr std::size_t keptSpareBuffers = 3;

// The identity of an existing file (links followed), or nothing.
std::optional<FileIdentity> identityOf(FileSystem& files, const std::string& path) {
  const FileStatus found = files.status(path);
  if (found.fault != FileFault::none) return std::nullopt;
  return found.identity;
}

}  // namespace

// One open file of the run.
struct OpenFileTable::OpenFile {
  FileMode mode = FileMode::reading;
  std::string name;  // as the run gave it: what a failure on the file names
  std::string resolvedName;
  std::optional<FileIdentity> identity;
  std::uint64_t serial = 0;  // what its ticket holds
  FileHandle handle = -1;    // readers
  FileBuffer buffer;         // a reserved reader's or writer's, until its file is open
  std::optional<ReadBlock> reading;
  std::optional<WriteBlock> writing;
  std::unique_ptr<OutputFile> output;  // writers: where the bytes handed over go
};

OpenFileTable::OpenFileTable(FileSystem& files) : files_(files) {
  spareBuffers_.reserve(keptSpareBuffers);
  spareEntries_.reserve(keptSpareBuffers);
}

OpenFileTable::~OpenFileTable() {
  closeAllFiles();
}

int OpenFileTable::openCount() const {
  int count = 0;
  for (int fileNumber = 1; fileNumber <= highestOpen_; ++fileNumber)
    if (entries_[fileNumber]) ++count;
  return count;
}

void OpenFileTable::abandonFilesAbove(int fileNumber) {
  dropProbe();
  for (int above = fileNumber + 1; above <= highestOpen_; ++above) abandon(above);
}

OpenFileTable::OpenFile* OpenFileTable::entry(int fileNumber) const {
  if (fileNumber < 1 || fileNumber > highestFileNumber) return nullptr;
  return entries_[fileNumber].get();
}

OpenFileTable::OpenFile* OpenFileTable::entry(FileTicket ticket) const {
  OpenFile* open = entry(ticket.number);
  return open && open->serial == ticket.serial ? open : nullptr;
}

bool OpenFileTable::isOpen(int fileNumber) const {
  return entry(fileNumber) != nullptr;
}

bool OpenFileTable::isOpen(FileTicket ticket) const {
  return entry(ticket) != nullptr;
}

const std::string& OpenFileTable::resolvedName(int fileNumber) const {
  return entry(fileNumber)->resolvedName;
}

ReadBlock& OpenFileTable::readBlock(FileTicket ticket, std::string_view name) {
  OpenFile* open = entry(ticket);
  if (!open || !open->reading) raiseRunError(ErrorCode::badFileNameOrNumber, name);
  return *open->reading;
}

WriteBlock& OpenFileTable::writeBlock(FileTicket ticket, std::string_view name) {
  OpenFile* open = entry(ticket);
  if (!open || !open->writing) raiseRunError(ErrorCode::badFileNameOrNumber, name);
  return *open->writing;
}

void OpenFileTable::keepBuffer(FileBuffer buffer) {
  if (buffer && spareBuffers_.size() < spareBuffers_.capacity())
    spareBuffers_.push_back(std::move(buffer));
}

// The entry is kept for the next reservation, with the room its names had.
void OpenFileTable::discard(int fileNumber) {
  OpenFile* open = entry(fileNumber);
  if (!open) return;
  keepBuffer(std::move(open->buffer));
  if (open->reading) keepBuffer(open->reading->release());
  if (open->writing) keepBuffer(open->writing->release());
  if (open->mode == FileMode::writing) --writersOpen_;
  open->reading.reset();
  open->writing.reset();
  if (open->output && !spareOutput_) {
    open->output->abandon();
    spareOutput_ = std::move(open->output);
  }
  open->output.reset();
  open->identity.reset();
  open->handle = -1;
  if (spareEntries_.size() < keptSpareBuffers) {
    spareEntries_.push_back(std::move(entries_[fileNumber]));
  } else {
    entries_[fileNumber].reset();
  }
  while (highestOpen_ > 0 && !entries_[highestOpen_]) --highestOpen_;
}

FileBuffer OpenFileTable::takeBuffer() {
  if (spareBuffers_.empty()) return makeFileBuffer();
  FileBuffer buffer = std::move(spareBuffers_.back());
  spareBuffers_.pop_back();
  return buffer;
}

bool OpenFileTable::writerOpen() const {
  return writersOpen_ > 0;
}

// Two names of one existing file are the same file, whatever path reaches it.
bool OpenFileTable::conflicts(const OpenFile& open, FileMode mode, const std::string& resolvedName,
                              const std::optional<FileIdentity>& identity) const {
  bool sameFile = open.resolvedName == resolvedName ||
                  (identity && open.identity && *identity == *open.identity);
  if (!sameFile) return false;
  return mode == FileMode::writing || open.mode == FileMode::writing;
}

const std::string& OpenFileTable::resolveForReservation(std::string_view path, FileMode mode,
                                                        std::optional<FileIdentity>& identity) {
  // The name the probe has just resolved is not resolved again.
  const bool probed = probeHeld_ && path == probed_.name;
  if (!probed) resolveNameInto(path, files_, resolving_);
  const std::string& resolvedName = probed ? probed_.resolvedName : resolving_;
  // A handle the probe left is for the open that follows it: a reader's open, or the
  // probe's own next question.
  if (mode == FileMode::writing) dropProbe();
  // Another name of an open file is found by the file's identity. A reader's or the
  // probe's is looked up only when a writer is open (an open learns it on the way);
  // an output's always, since a file opened after it may be in its way.
  if (mode == FileMode::writing || writerOpen()) identity = identityOf(files_, resolvedName);
  return resolvedName;
}

int OpenFileTable::reserve(std::string_view path, FileMode mode) {
  std::optional<FileIdentity> identity;
  const std::string& resolvedName = resolveForReservation(path, mode, identity);
  return reserveResolved(path, mode, resolvedName, identity);
}

const std::string& OpenFileTable::checkReservation(std::string_view path, FileMode mode) {
  std::optional<FileIdentity> identity;
  const std::string& resolvedName = resolveForReservation(path, mode, identity);
  freeNumberFor(path, mode, resolvedName, identity);
  return resolvedName;
}

int OpenFileTable::freeNumberFor(std::string_view path, FileMode mode,
                                 const std::string& resolvedName,
                                 const std::optional<FileIdentity>& identity) const {
  for (int number = 1; number <= highestOpen_; ++number) {
    const OpenFile* open = entries_[number].get();
    if (open && conflicts(*open, mode, resolvedName, identity))
      raiseRunError(ErrorCode::fileAlreadyOpen, path, FailureCause{.clashesWith = open->name});
  }
  int fileNumber = 1;
  while (fileNumber <= highestFileNumber && entries_[fileNumber]) ++fileNumber;
  if (fileNumber > highestFileNumber) raiseRunError(ErrorCode::badFileNameOrNumber, path);
  return fileNumber;
}

int OpenFileTable::reserveResolved(std::string_view path, FileMode mode,
                                   const std::string& resolvedName,
                                   std::optional<FileIdentity> identity) {
  const int fileNumber = freeNumberFor(path, mode, resolvedName, identity);
  try {
    std::unique_ptr<OpenFile> open;
    if (spareEntries_.empty()) {
      open = std::make_unique<OpenFile>();
    } else {
      open = std::move(spareEntries_.back());
      spareEntries_.pop_back();
    }
    open->mode = mode;
    open->name = path;
    open->resolvedName = resolvedName;  // into the room a spare entry kept
    open->identity = identity;
    open->serial = ++lastSerial_;
    if (mode != FileMode::update) open->buffer = takeBuffer();
    entries_[fileNumber] = std::move(open);
  } catch (const std::bad_alloc&) {
    raiseRunError(ErrorCode::outOfMemory, path);
  }
  if (mode == FileMode::writing) ++writersOpen_;
  highestOpen_ = std::max(highestOpen_, fileNumber);
  return fileNumber;
}

// The output's walk is made once: its identity serves the conflict test, its facts
// the opening.
FileTicket OpenFileTable::openOutputFile(std::string_view path) {
  resolveNameInto(path, files_, resolving_);
  describeOutput(files_, resolving_, outputWalk_, outputFacts_);
  std::optional<FileIdentity> identity;
  if (outputFacts_.exists) identity = outputFacts_.status.identity;
  const int fileNumber = reserveResolved(path, FileMode::writing, resolving_, identity);
  OpenFile& open = *entry(fileNumber);
  OutputOpening opening = openOutput(files_, outputFacts_, std::move(spareOutput_));
  if (opening.fault != FileFault::none) {
    discard(fileNumber);
    raiseRunError(writeOpenFailureCode(opening.fault), path, systemCause(opening.fault));
  }
  open.output = std::move(opening.output);
  open.writing.emplace(std::move(open.buffer));
  // An output opened as it is (a device) has its identity from the open; one that is
  // compared or replaced has the one its name had.
  if (!open.identity) open.identity = opening.identity;
  if (!open.output->writtenAsItComes()) sweepFolder(open.output->folder());
  return {fileNumber, open.serial};
}

// The temporary files that earlier runs left (a run killed outright cannot remove
// its own) go the first time a run writes in their folder; a live run's, locked
// by its writer, stay.
void OpenFileTable::sweepFolder(std::string_view folder) {
  if (sweptFolders_.contains(folder)) return;
  const std::string& swept = *sweptFolders_.emplace(folder).first;
  removeLeftoverTemporaries(files_, swept);
}

WalkedPath& OpenFileTable::probeWalk() {
  dropProbe();
  return probed_.walked;
}

void OpenFileTable::noteProbe(std::string_view name, const std::string& resolvedName,
                              std::optional<OpenResult> opened) {
  dropProbe();
  probed_.name = name;
  probed_.resolvedName = resolvedName;
  probed_.opened = opened;
  probeHeld_ = true;
}

void OpenFileTable::dropProbe() {
  if (probeHeld_ && probed_.opened && probed_.opened->fault == FileFault::none)
    files_.close(probed_.opened->handle);
  probeHeld_ = false;
}

FileTicket OpenFileTable::openFile(std::string_view path, FileMode mode) {
  if (mode == FileMode::writing) return openOutputFile(path);
  const int fileNumber = reserve(path, mode);
  OpenFile& open = *entry(fileNumber);
  const bool probed = probeHeld_ && probed_.resolvedName == open.resolvedName;
  if (!probed) dropProbe();
  probeHeld_ = false;
  OpenResult opened =
      probed && probed_.opened
          ? *probed_.opened
          : openWalkedForReading(files_, open.resolvedName, probed ? &probed_.walked : nullptr);
  if (opened.fault != FileFault::none) {
    discard(fileNumber);
    raiseRunError(readOpenFailureCode(opened.fault), path, systemCause(opened.fault));
  }
  open.handle = opened.handle;
  open.reading.emplace(files_, open.handle, std::move(open.buffer), opened.size);
  if (!open.identity)
    open.identity = opened.identity ? opened.identity : identityOf(files_, open.resolvedName);
  return {fileNumber, open.serial};
}

std::optional<FileFailure> OpenFileTable::handOver(int fileNumber, const char* data,
                                                   std::size_t size) {
  std::optional<FileFailure> failure = entry(fileNumber)->output->write(data, size);
  // A short write: the file is closed at once, and the output keeps what it held.
  if (failure == ErrorCode::diskFull) abandon(fileNumber);
  return failure;
}

std::optional<FileFailure> OpenFileTable::writeOutHeld(int fileNumber) {
  const std::string_view held = entry(fileNumber)->writing->takeHeld();
  return handOver(fileNumber, held.data(), held.size());
}

std::optional<FileFailure> OpenFileTable::writeOut(FileTicket ticket) {
  OpenFile* open = entry(ticket);
  if (!open || !open->writing) return FileFailure{ErrorCode::badFileNameOrNumber};
  return writeOutHeld(ticket.number);
}

std::optional<FileFailure> OpenFileTable::closeFile(FileTicket ticket) {
  if (!entry(ticket)) return std::nullopt;
  return closeFile(ticket.number);
}

std::optional<FileFailure> OpenFileTable::closeFile(int fileNumber) {
  OpenFile* open = entry(fileNumber);
  if (!open) return std::nullopt;
  if (open->mode == FileMode::writing) {
    std::optional<FileFailure> failure = writeOutHeld(fileNumber);
    open = entry(fileNumber);
    if (!open) return failure;  // closed by a short write
    if (failure) {
      abandon(fileNumber);
      return failure;
    }
    failure = open->output->commit();
    if (!failure && open->output->leftAsItWas()) ++outputsKept_;
    discard(fileNumber);
    return failure;
  }
  FaultReport fault = open->handle >= 0 ? files_.close(open->handle) : FaultReport{};
  discard(fileNumber);
  if (fault != FileFault::none) return transferFailure(fault);
  return std::nullopt;
}

void OpenFileTable::abandon(int fileNumber) {
  OpenFile* open = entry(fileNumber);
  if (!open) return;
  if (open->output) {
    open->output->abandon();
  } else if (open->handle >= 0) {
    files_.close(open->handle);
  }
  discard(fileNumber);
}

std::optional<FileFailure> OpenFileTable::closeAllFiles() {
  dropProbe();
  std::optional<FileFailure> first;
  for (int fileNumber = 1; fileNumber <= highestOpen_; ++fileNumber) {
    OpenFile* open = entry(fileNumber);
    if (!open) continue;
    if (open->output && !open->output->writtenAsItComes()) {
      abandon(fileNumber);
      continue;
    }
    std::optional<FileFailure> failure = closeFile(fileNumber);
    if (failure && !first) first = failure;
  }
  return first;
}

}  // namespace tintwell
