// SPDX-License-Identifier: MIT
#include "platform/write_error.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tintwell {

int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;  // a write that takes nothing would never end
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::string writeErrorLine(int error) {
  return std::string("tintwell: write error: ") + std::strerror(error) + "\n";
}

}  // namespace tintwell
