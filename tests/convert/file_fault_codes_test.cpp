// SPDX-License-Identifier: MIT
#include "convert/file_fault_codes.h"

#include <gtest/gtest.h>

namespace tintwell {
namespace {

// Every fault in every operation. The same fault gives different codes in different
// operations; device failures give the same code everywhere.
TEST(FileFaultCodesTest, EveryFaultByTheOperationThatMetIt) {
  using F = FileFault;
  using E = ErrorCode;
  // One fault with the code expected from each of the four functions, in the order in which the
  // loop calls them.
  struct Row {
    FileFault fault;
    ErrorCode readOpen, writeOpen, updateOpen, transfer;
  };
  // diskFull shows how far the codes can part: fileNotFound when opening to read, tooManyFiles
  // when opening to write, pathFileAccessError when opening to update, and diskFull in a transfer.
  // The fault called other has the same three open codes but gives deviceIoError in a transfer.
  // Faults that concern finding or making a file, such as notFound or noRoomForEntry, also become
  // deviceIoError there. A new fault needs a row of its own, because nothing here notices a
  // missing one.
  const Row rows[] = {
      {F::pathNotFound, E::pathNotFound, E::pathNotFound, E::pathNotFound, E::deviceIoError},
      {F::notFound, E::fileNotFound, E::fileNotFound, E::fileNotFound, E::deviceIoError},
      {F::tooManyFiles, E::tooManyFiles, E::tooManyFiles, E::tooManyFiles, E::deviceIoError},
      {F::noRoomForEntry, E::fileNotFound, E::tooManyFiles, E::tooManyFiles, E::deviceIoError},
      {F::sharingViolation, E::permissionDenied, E::permissionDenied, E::permissionDenied,
       E::permissionDenied},
      {F::accessDenied, E::pathFileAccessError, E::pathFileAccessError, E::pathFileAccessError,
       E::pathFileAccessError},
      {F::writeProtected, E::permissionDenied, E::permissionDenied, E::permissionDenied,
       E::permissionDenied},
      {F::notReady, E::diskNotReady, E::diskNotReady, E::diskNotReady, E::diskNotReady},
      {F::fifoWithoutReader, E::diskNotReady, E::diskNotReady, E::diskNotReady, E::diskNotReady},
      {F::socketOutput, E::diskNotReady, E::diskNotReady, E::diskNotReady, E::diskNotReady},
      {F::mediaError, E::diskMediaError, E::diskMediaError, E::diskMediaError, E::diskMediaError},
      {F::deviceError, E::deviceIoError, E::deviceIoError, E::deviceIoError, E::deviceIoError},
      {F::diskFull, E::fileNotFound, E::tooManyFiles, E::pathFileAccessError, E::diskFull},
      {F::noMemory, E::outOfMemory, E::outOfMemory, E::outOfMemory, E::deviceIoError},
      {F::linkInSharedFolder, E::pathFileAccessError, E::pathFileAccessError,
       E::pathFileAccessError, E::pathFileAccessError},
      {F::deviceInSharedFolder, E::pathFileAccessError, E::pathFileAccessError,
       E::pathFileAccessError, E::pathFileAccessError},
      {F::other, E::fileNotFound, E::tooManyFiles, E::pathFileAccessError, E::deviceIoError},
  };
  for (const Row& row : rows) {
    // The fault's number is printed with a failed comparison to tell which row it was; a scoped
    // enum has to be cast before it can be streamed as a number.
    const int fault = static_cast<int>(row.fault);
    EXPECT_EQ(readOpenFailureCode(row.fault), row.readOpen) << fault;
    EXPECT_EQ(writeOpenFailureCode(row.fault), row.writeOpen) << fault;
    EXPECT_EQ(updateOpenFailureCode(row.fault), row.updateOpen) << fault;
    EXPECT_EQ(transferFailureCode(row.fault), row.transfer) << fault;
  }
}

}  // namespace
}  // namespace tintwell
