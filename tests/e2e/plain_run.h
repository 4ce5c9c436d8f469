// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tintwell::e2e {

// What a standard descriptor of the program is.
struct Descriptor {
  enum class Kind { devNull, closed, given } kind = Kind::devNull;
  int fd = -1;  // the test's descriptor, for `given`
};
inline Descriptor givenFd(int fd) {
  return {Descriptor::Kind::given, fd};
}
inline constexpr Descriptor closedFd{Descriptor::Kind::closed, -1};

struct PlainOptions {
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string>> environment;
  Descriptor input, output, errors;
  // Runs in the child before the program starts; false: the child gives up (126).
  std::function<bool()> prepare;
  std::chrono::seconds timeout{20};
};

// The program run without a terminal, in a process group of its own, with the
// standard descriptors the test chooses. Whatever is still running of it when the
// object goes is killed.
class PlainRun {
 public:
  PlainRun(const std::filesystem::path& workFolder, PlainOptions options);
  ~PlainRun();
  PlainRun(const PlainRun&) = delete;
  PlainRun& operator=(const PlainRun&) = delete;

  // Whether it has ended; does not wait.
  bool ended();
  // Waits for the end, at most until the timeout, then kills it.
  void waitForEnd();
  void signal(int signalNumber);
  double secondsSinceStart() const;
  pid_t pid() const { return child_; }

  bool timedOut() const { return timedOut_; }
  int exitStatus() const;  // -1 when it did not exit by itself
  int terminatingSignal() const;
  double endSeconds() const { return endSeconds_; }

 private:
  pid_t child_ = -1;
  bool running_ = false;
  int waitStatus_ = 0;
  bool timedOut_ = false;
  std::chrono::seconds timeout_;
  std::chrono::steady_clock::time_point started_;
  double endSeconds_ = 0;
};

}  // namespace tintwell::e2e
