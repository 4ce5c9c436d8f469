// SPDX-License-Identifier: MIT
#include "convert/file_fault_codes.h"

namespace tintwell {
namespace {

// Device failures give the same code in every operation.
std::optional<ErrorCode> deviceFailureCode(FileFault fault) {
  switch (fault) {
    case FileFault::sharingViolation:
    case FileFault::writeProtected:
      return ErrorCode::permissionDenied;
    case FileFault::notReady:
    case FileFault::fifoWithoutReader:
    case FileFault::socketOutput:
      return ErrorCode::diskNotReady;
    case FileFault::mediaError:
      return ErrorCode::diskMediaError;
    case FileFault::deviceError:
      return ErrorCode::deviceIoError;
    // An empty result hands the fault back to the caller, which then applies its own cases and
    // fallback.
    default:
      return std::nullopt;
  }
}

// What every open shares; `otherwise` is the operation's code for the rest.
ErrorCode openFailureCode(FileFault fault, ErrorCode otherwise) {
  // Device faults are settled first: sharingViolation leaves here as permissionDenied, while
  // accessDenied passes on to the switch and becomes pathFileAccessError.
  if (auto device = deviceFailureCode(fault)) return *device;
  switch (fault) {
    case FileFault::pathNotFound:
      return ErrorCode::pathNotFound;
    case FileFault::tooManyFiles:
      return ErrorCode::tooManyFiles;
    case FileFault::accessDenied:
    case FileFault::linkInSharedFolder:
    case FileFault::deviceInSharedFolder:
      return ErrorCode::pathFileAccessError;
    case FileFault::noMemory:
      return ErrorCode::outOfMemory;
    case FileFault::notFound:
      return ErrorCode::fileNotFound;
    default:
      // FileFault::none would land here too and come out as an error, so callers test for a fault
      // before asking for its code.
      return otherwise;
  }
}

}  // namespace

ErrorCode readOpenFailureCode(FileFault fault) {
  // A link loop, which walkPath reports as FileFault::other, thus reads as fileNotFound; the same
  // fault gives tooManyFiles for writing and pathFileAccessError for update.
  return openFailureCode(fault, ErrorCode::fileNotFound);
}

ErrorCode writeOpenFailureCode(FileFault fault) {
  if (fault == FileFault::noRoomForEntry) return ErrorCode::tooManyFiles;
  return openFailureCode(fault, ErrorCode::tooManyFiles);
}

ErrorCode updateOpenFailureCode(FileFault fault) {
  // Tested ahead of the shared cases, which don't list it; without this line a full folder would
  // fall back to pathFileAccessError.
  if (fault == FileFault::noRoomForEntry) return ErrorCode::tooManyFiles;
  return openFailureCode(fault, ErrorCode::pathFileAccessError);
}

ErrorCode transferFailureCode(FileFault fault) {
  if (auto device = deviceFailureCode(fault)) return *device;
  if (fault == FileFault::diskFull) return ErrorCode::diskFull;
  if (fault == FileFault::accessDenied || fault == FileFault::linkInSharedFolder ||
      fault == FileFault::deviceInSharedFolder)
    return ErrorCode::pathFileAccessError;
  // Faults that only an open tells apart, such as pathNotFound or tooManyFiles, also end here.
  return ErrorCode::deviceIoError;
}

}  // namespace tintwell
