// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace tintwell::testing {

// The scheduler's state of one thread ('R' running, 'S' asleep in a call that a
// signal cuts short, ...), or '?' when it is gone.
inline char threadState(pid_t process, pid_t thread) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/task/" + std::to_string(thread) +
                     "/stat");
  std::string line;
  if (!std::getline(stat, line)) return '?';
  // The state follows the command name, which is in parentheses and may hold spaces.
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
}

// Waits until the thread sleeps in a call (a full pipe's write, a wait for input),
// at most `limit`: the event a test of a blocked call waits for instead of a guess
// at how long getting there takes. Whether it did.
inline bool waitUntilBlocked(pid_t process, pid_t thread,
                             std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (threadState(process, thread) != 'S') {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace tintwell::testing
