// SPDX-License-Identifier: MIT
#include "platform/tty_keyboard.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace tintwell {

// Counts the bytes queued on a terminal. Whether the input is one is settled once, here; a failed
// query counts as no keys.
TtyKeyboard::TtyKeyboard(int inputFd) : inputFd_(inputFd), isTerminal_(isatty(inputFd) == 1) {}

std::uint64_t TtyKeyboard::keysWaiting() {
  if (!isTerminal_) return 0;
  int bytes = 0;
  if (ioctl(inputFd_, FIONREAD, &bytes) != 0 || bytes < 0) return 0;
  return static_cast<std::uint64_t>(bytes);
}

}  // namespace tintwell
