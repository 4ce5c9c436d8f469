// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace tintwell {

// A breach of the program's own invariants: a fault of the program, never of what
// it was given. It is no RunError, which the loop over the configuration would tell
// as the entry's; it ends the process as an internal fault (exit status 125).
class InvariantBroken : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

inline void expectInvariant(bool holds, const char* what) {
  if (!holds) throw InvariantBroken(what);
}

}  // namespace tintwell
