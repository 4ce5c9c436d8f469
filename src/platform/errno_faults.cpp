// SPDX-License-Identifier: MIT
#include "platform/errno_faults.h"

#include <cerrno>

namespace tintwell {

// Sorts errno values into the program's fault kinds, several to one kind where they are told
// alike. `call` matters only for ENOSPC, EDQUOT and EFBIG; a value not listed gives `other`.
FileFault faultFromErrno(int error, SystemCall call) {
  switch (error) {
    case 0:
      return FileFault::none;
    case ENOENT:
      return FileFault::notFound;
    case ENOTDIR:
      return FileFault::pathNotFound;
    case EMFILE:
    case ENFILE:
      return FileFault::tooManyFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
      return FileFault::accessDenied;
    case ETXTBSY:
    case EAGAIN:
      return FileFault::sharingViolation;
    case EROFS:
      return FileFault::writeProtected;
    case ENOSPC:
    case EDQUOT:
      // Close counts with write, since a file system may report delayed data that did not fit only
      // then.
      return call == SystemCall::write || call == SystemCall::close ? FileFault::diskFull
                                                                    : FileFault::noRoomForEntry;
    case EFBIG:
      // Narrower than ENOSPC: EFBIG from close gives `other`.
      return call == SystemCall::write ? FileFault::diskFull : FileFault::other;
    case EIO:
      return FileFault::deviceError;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return FileFault::notReady;
    case EMEDIUMTYPE:
      return FileFault::mediaError;
    case ENOMEM:
      return FileFault::noMemory;
    default:
      return FileFault::other;
  }
}

}  // namespace tintwell
