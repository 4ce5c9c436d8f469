#pragma once

#include "platform/keyboard.h"

namespace tintwell {

// Key presses on the terminal: the bytes waiting unread in its input queue.
class TtyKeyboard : public Keyboard {
 public:
  explicit TtyKeyboard(int inputFd);
  std::uint64_t keysWaiting() override;

 private:
  int inputFd_;
};

}  // namespace tintwell
