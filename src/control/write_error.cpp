// SPDX-License-Identifier: MIT
#include "control/write_error.h"

#include <cstring>

namespace tintwell {

std::string writeErrorLine(int error) {
  return std::string("tintwell: write error: ") + std::strerror(error) + "\n";
}

}  // namespace tintwell
