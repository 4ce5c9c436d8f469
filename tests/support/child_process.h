// SPDX-License-Identifier: MIT
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace tintwell::testing {

// Runs `body` in a child process, so that the signals it takes and the state they
// leave stay out of the other tests; gives the child's wait status. The child's
// exit status is what `body` returns.
inline int waitStatusOfChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  return status;
}

}  // namespace tintwell::testing
