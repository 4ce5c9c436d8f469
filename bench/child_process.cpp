// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tintwell::bench {
namespace {

// Runs a command in a forked child that sets up its directory, streams and environment, then turns
// into the launcher. The parent waits for the launcher and reads the command's cost from the
// report file. Setup failures in the child end in _exit, which leaves the stdio buffers copied
// from the parent unflushed, and reach the caller as an exception.
void redirect(const std::string& path, int flags, int target) {
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0 || ::dup2(fd, target) < 0) ::_exit(126);
  ::close(fd);
}

[[noreturn]] void becomeLauncher(const Command& command, const std::string& launcherPath,
                                 const std::string& reportPath) {
  // Comes first, so relative input and output paths are resolved in the command's directory. A
  // relative reportPath would be too, while the parent looks for it from its own directory.
  if (::chdir(command.directory.c_str()) != 0) ::_exit(126);
  redirect(command.inputPath, O_RDONLY, STDIN_FILENO);
  redirect(command.outputPath, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
  redirect("/dev/null", O_WRONLY, STDERR_FILENO);
  for (const std::string& setting : command.environment) {
    if (setting.find('=') == std::string::npos)
      ::unsetenv(setting.c_str());
    else
      ::putenv(const_cast<char*>(setting.c_str()));
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(launcherPath.c_str()));
  argv.push_back(const_cast<char*>(reportPath.c_str()));
  for (const std::string& argument : command.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

ChildCost readReport(const std::string& reportPath) {
  std::FILE* report = std::fopen(reportPath.c_str(), "r");
  if (!report) throw std::runtime_error("the launcher left no report");
  ChildCost cost;
  long long user = 0;
  long long system = 0;
  // For example "0 1500000 250000 2048" becomes status 0, 1.5 s user, 0.25 s system and 2048 KB.
  int read = std::fscanf(report, "%d %lld %lld %ld", &cost.exitStatus, &user, &system,
                         &cost.peakResidentKilobytes);
  std::fclose(report);
  std::remove(reportPath.c_str());
  if (read != 4) throw std::runtime_error("the launcher's report is unreadable");
  cost.userSeconds = static_cast<double>(user) / 1e6;
  cost.systemSeconds = static_cast<double>(system) / 1e6;
  return cost;
}

}  // namespace

ChildCost runCommand(const Command& command, const std::string& launcherPath,
                     const std::string& reportPath) {
  // An old report must go first, or it could pass for this run's.
  std::remove(reportPath.c_str());
  auto start = std::chrono::steady_clock::now();
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  // Never returns, so only the parent goes on from here.
  if (child == 0) becomeLauncher(command, launcherPath, reportPath);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs; then it is taken up again.
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  auto end = std::chrono::steady_clock::now();
  // Tests the launcher's own status; the command's is in exitStatus, left to the caller.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the launcher failed for " + command.arguments[0]);
  ChildCost cost = readReport(reportPath);
  cost.wallSeconds = std::chrono::duration<double>(end - start).count();
  return cost;
}

}  // namespace tintwell::bench
