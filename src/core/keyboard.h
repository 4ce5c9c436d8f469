// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tintwell {

// Key presses, seen without being taken: the program never reads a key.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // How many key presses are waiting unread right now. A wait is ended by this
  // count growing; keys that were already waiting when it began do not end it.
  virtual std::uint64_t keysWaiting() = 0;
};

}  // namespace tintwell
