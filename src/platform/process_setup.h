// SPDX-License-Identifier: MIT
#pragma once

namespace tintwell {

// Opens /dev/null on each of stdin, stdout and stderr that is closed, before
// anything else can take its number: a file opened later never becomes fd 2.
void openClosedStandardDescriptors();

// A duplicate of `fd` numbered above the standard three, closed on exec; -1 when
// `fd` is not open.
int duplicateDescriptor(int fd);

// Ends the process with `status`. When a thread was left running in a library that
// does not answer, the process ends at once, without the exit handlers of that
// library (which might wait for the thread).
[[noreturn]] void endProcess(int status, bool threadLeftBehind);

}  // namespace tintwell
