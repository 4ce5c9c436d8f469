// SPDX-License-Identifier: MIT
#include "platform/errno_faults.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tintwell {
namespace {

// Checks that faultFromErrno() maps an errno value, together with the system call that gave it, to
// the expected fault, one table row at a time.
TEST(ErrnoFaultsTest, SortsErrnoValuesIntoFaults) {
  struct Case {
    int error;
    SystemCall call;
    FileFault fault;
  };
  // The call matters as well as the number: ENOSPC means a full disk from a write but no room for
  // an entry from a create. EINVAL stands for values without a fault of their own, which become
  // other.
  const Case cases[] = {
      {ENOENT, SystemCall::open, FileFault::notFound},
      {ENOTDIR, SystemCall::open, FileFault::pathNotFound},
      {EMFILE, SystemCall::open, FileFault::tooManyFiles},
      {ENFILE, SystemCall::create, FileFault::tooManyFiles},
      {EACCES, SystemCall::open, FileFault::accessDenied},
      {EPERM, SystemCall::create, FileFault::accessDenied},
      {EISDIR, SystemCall::open, FileFault::accessDenied},
      {EROFS, SystemCall::create, FileFault::writeProtected},
      {ENOSPC, SystemCall::write, FileFault::diskFull},
      {EDQUOT, SystemCall::close, FileFault::diskFull},
      {ENOSPC, SystemCall::create, FileFault::noRoomForEntry},
      {EIO, SystemCall::read, FileFault::deviceError},
      {ENOMEDIUM, SystemCall::open, FileFault::notReady},
      {EMEDIUMTYPE, SystemCall::open, FileFault::mediaError},
      {ETXTBSY, SystemCall::open, FileFault::sharingViolation},
      {ENOMEM, SystemCall::open, FileFault::noMemory},
      {EINVAL, SystemCall::write, FileFault::other},
  };
  // The checks do not stop at the first mismatch, and the message gives the errno number to find
  // the row by.
  for (const Case& c : cases)
    EXPECT_EQ(faultFromErrno(c.error, c.call), c.fault) << "errno " << c.error;
}

}  // namespace
}  // namespace tintwell
