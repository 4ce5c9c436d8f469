// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyboard.h"

namespace tintwell {

// Key presses on the terminal: the bytes waiting unread in its input queue. Each
// byte counts as one press; nothing is ever read, so the keys reach the shell after
// the run. Input that is not a terminal has no key presses.
class TtyKeyboard : public Keyboard {
 public:
  explicit TtyKeyboard(int inputFd);
  std::uint64_t keysWaiting() override;

 private:
  int inputFd_;
  bool isTerminal_;
};

}  // namespace tintwell
