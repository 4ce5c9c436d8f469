// SPDX-License-Identifier: MIT
#include "control/write_error.h"

#include <cstring>
#include <string_view>

namespace tintwell {

// Joins a fixed prefix and the system's strerror() text for an errno value.
Diagnostic writeError(int error) {
  return Diagnostic("write error: ", std::string_view(std::strerror(error)));
}

}  // namespace tintwell
