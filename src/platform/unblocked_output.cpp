// SPDX-License-Identifier: MIT
#include "platform/unblocked_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/signals.h"

namespace tintwell {
namespace {

// An output that takes no bytes for this long gets no more of this write.
constexpr int stalledOutputMilliseconds = 2000;
constexpr int pollSliceMilliseconds = 100;

}  // namespace

int ownOutputDescription(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0 || !(isatty(fd) == 1 || S_ISFIFO(status.st_mode))) return -1;
  char name[32];
  // Opening through /proc gives a separate open file description, where dup would share its flags
  // with the original. The caller closes the result.
  std::snprintf(name, sizeof name, "/proc/self/fd/%d", fd);
  return open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool writeUnblocked(int fd, bool mayBlock, std::string_view bytes, bool& stalled) {
  int stalledFor = 0;
  for (bool first = true; !bytes.empty(); first = false) {
    // A blocking output could hold the next write indefinitely, so a pending termination ends the
    // loop before it. A non-blocking one is still tried and stops at its first refusal.
    if (!first && mayBlock && SignalWatch::pendingTermination() != 0) return false;
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      stalledFor = 0;
      stalled = false;
      continue;
    }
    if (written < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    if (SignalWatch::pendingTermination() != 0) return false;
    if (written < 0 && errno == EINTR) continue;
    // An output already marked stalled gives up on its first refusal, without a poll. Otherwise
    // twenty slices of 100 bring the count to 2000 and the next refusal gives up.
    if (stalled || stalledFor >= stalledOutputMilliseconds) {
      stalled = true;
      return false;
    }
    pollfd ready{fd, POLLOUT, 0};
    poll(&ready, 1, pollSliceMilliseconds);
    stalledFor += pollSliceMilliseconds;
  }
  return true;
}

void writeToStderr(std::string_view bytes) {
  const int own = ownOutputDescription(STDERR_FILENO);
  bool stalled = false;
  // Without its own description the shared one is used, which may block.
  writeUnblocked(own >= 0 ? own : STDERR_FILENO, own < 0, bytes, stalled);
  if (own >= 0) close(own);
}

}  // namespace tintwell
