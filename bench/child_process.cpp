// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace tintwell::bench {
namespace {

double seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

void redirect(const std::string& path, int flags, int target) {
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0 || ::dup2(fd, target) < 0) ::_exit(126);
  ::close(fd);
}

[[noreturn]] void becomeCommand(const Command& command) {
  if (::chdir(command.directory.c_str()) != 0) ::_exit(126);
  redirect(command.inputPath, O_RDONLY, STDIN_FILENO);
  redirect(command.outputPath, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
  redirect("/dev/null", O_WRONLY, STDERR_FILENO);
  for (const std::string& setting : command.environment)
    ::putenv(const_cast<char*>(setting.c_str()));
  std::vector<char*> argv;
  for (const std::string& argument : command.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

ChildCost runCommand(const Command& command) {
  auto start = std::chrono::steady_clock::now();
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) becomeCommand(command);
  int status = 0;
  rusage usage{};
  while (::wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) throw std::runtime_error("wait4 failed");
  }
  auto end = std::chrono::steady_clock::now();
  ChildCost cost;
  cost.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  cost.userSeconds = seconds(usage.ru_utime);
  cost.systemSeconds = seconds(usage.ru_stime);
  cost.wallSeconds = std::chrono::duration<double>(end - start).count();
  cost.peakResidentKilobytes = usage.ru_maxrss;
  return cost;
}

}  // namespace tintwell::bench
