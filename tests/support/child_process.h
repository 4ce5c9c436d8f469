// SPDX-License-Identifier: MIT
#pragma once

#include <grp.h>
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

// The user and group the tests drop to when they run as root: nobody's.
inline constexpr uid_t ordinaryUser = 65534;
inline constexpr gid_t ordinaryGroup = 65534;

// Runs `body` in a child process as an ordinary user: nobody when the tests run as
// root (whom permission bits do not refuse), else the user as it is. Gives the
// child's exit status (`body`'s result), or -1 when it did not exit.
inline int exitStatusAsOrdinaryUser(const std::function<int()>& body) {
  const int status = waitStatusOfChild([&] {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 ||
                             ::setresgid(ordinaryGroup, ordinaryGroup, ordinaryGroup) != 0 ||
                             ::setresuid(ordinaryUser, ordinaryUser, ordinaryUser) != 0))
      return 125;
    return body();
  });
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tintwell::testing
