// SPDX-License-Identifier: MIT
#include "plain_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace tintwell::e2e {
namespace {

// Moved out of the way first, so that putting one in place never closes another.
constexpr int parkingBase = 100;

// The pointers lead into the strings themselves, so the vector has to stay alive and unchanged
// until execve, which finds the end of the list by the null.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& entry : strings) pointers.push_back(entry.data());
  pointers.push_back(nullptr);
  return pointers;
}

[[noreturn]] void becomeProgram(const std::string& folder, const PlainOptions& options,
                                char* const* argv, char* const* envp) {
  setpgid(0, 0);
  sigset_t none;
  sigemptyset(&none);
  // A signal mask and ignored signals survive execve, so both are reset to keep the test process's
  // own from reaching the program.
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) signal(signalNumber, SIG_DFL);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  if (chdir(folder.c_str()) != 0) _exit(126);
  // Runs after chdir, so its relative paths start in the work folder, and before the standard
  // descriptors are replaced.
  if (options.prepare && !options.prepare()) _exit(126);
  const Descriptor* wanted[3] = {&options.input, &options.output, &options.errors};
  for (int fd = 0; fd < 3; ++fd) {
    if (wanted[fd]->kind == Descriptor::Kind::given && dup2(wanted[fd]->fd, parkingBase + fd) < 0)
      _exit(126);
  }
  for (int fd = 0; fd < 3; ++fd) {
    close(fd);
    switch (wanted[fd]->kind) {
      case Descriptor::Kind::devNull: {
        // open takes the lowest free number, which is fd only while the descriptors below it are
        // open; otherwise the child gives up with 126.
        const int null = open("/dev/null", O_RDWR);
        if (null != fd) _exit(126);
        break;
      }
      case Descriptor::Kind::given:
        if (dup2(parkingBase + fd, fd) < 0) _exit(126);
        break;
      case Descriptor::Kind::closed:
        break;
    }
  }
  // Drops the parked copies, 100 to 102, along with what was inherited: dup2 leaves close-on-exec
  // off, so the program would keep them.
  for (int fd = 3; fd < parkingBase + 3; ++fd) close(fd);
  execve(TINTWELL_BINARY, argv, envp);
  _exit(127);
}

}  // namespace

PlainRun::PlainRun(const std::filesystem::path& workFolder, PlainOptions options)
    : timeout_(options.timeout) {
  std::vector<std::string> arguments{TINTWELL_BINARY};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  // Nothing is inherited from the test's environment, so a variable set there cannot change the
  // run.
  std::vector<std::string> environment{"PATH=/usr/local/bin:/usr/bin:/bin"};
  for (const auto& [name, value] : options.environment) environment.push_back(name + "=" + value);
  std::vector<char*> argv = pointersTo(arguments);
  std::vector<char*> envp = pointersTo(environment);
  const std::string folder = workFolder.string();
  started_ = std::chrono::steady_clock::now();
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("fork failed");
  if (child_ == 0) becomeProgram(folder, options, argv.data(), envp.data());
  // Done on both sides of the fork, so the group exists whichever process runs first and a later
  // kill(-child_) finds it.
  setpgid(child_, child_);
  running_ = true;
}

PlainRun::~PlainRun() {
  if (!running_) return;
  kill(-child_, SIGKILL);
  kill(child_, SIGKILL);
  waitpid(child_, nullptr, 0);
}

double PlainRun::secondsSinceStart() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

bool PlainRun::ended() {
  // Once the child is reaped running_ stays false, so neither waitpid nor kill is used again on a
  // number that the system may have given to another process.
  if (running_ && waitpid(child_, &waitStatus_, WNOHANG) == child_) {
    running_ = false;
    endSeconds_ = secondsSinceStart();
  }
  return !running_;
}

void PlainRun::waitForEnd() {
  while (!ended()) {
    if (secondsSinceStart() > static_cast<double>(timeout_.count())) {
      kill(-child_, SIGKILL);
      kill(child_, SIGKILL);
      waitpid(child_, &waitStatus_, 0);
      running_ = false;
      timedOut_ = true;
      endSeconds_ = secondsSinceStart();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void PlainRun::signal(int signalNumber) {
  if (running_) kill(child_, signalNumber);
}

// Gives -1 while the run goes on and when a signal ended it, as after a timeout's SIGKILL.
int PlainRun::exitStatus() const {
  return !running_ && WIFEXITED(waitStatus_) ? WEXITSTATUS(waitStatus_) : -1;
}

int PlainRun::terminatingSignal() const {
  return !running_ && WIFSIGNALED(waitStatus_) ? WTERMSIG(waitStatus_) : 0;
}

}  // namespace tintwell::e2e
