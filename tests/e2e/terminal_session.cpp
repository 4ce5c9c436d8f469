// SPDX-License-Identifier: MIT
#include "terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tintwell::e2e {
namespace {

constexpr int tickMilliseconds = 20;
constexpr int drainMilliseconds = 100;

// Built from nothing, so of the test process's own variables only HOME gets through.
std::vector<std::string> environmentFor(const SessionOptions& options) {
  std::vector<std::string> environment{"PATH=/usr/local/bin:/usr/bin:/bin", "TERM=" + options.term,
                                       std::string("TINTWELL=") + TINTWELL_BINARY};
  if (const char* home = std::getenv("HOME")) environment.push_back(std::string("HOME=") + home);
  for (const auto& [name, value] : options.environment) environment.push_back(name + "=" + value);
  return environment;
}

// What the child needs, made before the fork.
struct ChildSetUp {
  const char* workFolder;
  const char* stderrFile;  // nullptr: stderr stays on the terminal
  const char* file;        // what is run
  char* const* argv;
  char* const* envp;
};

[[noreturn]] void execProgram(const ChildSetUp& setUp) {
  // execve returns only on failure, and 127 is what a shell gives for a command it cannot run.
  // _exit keeps the forked copy from running the test process's exit handlers.
  execve(setUp.file, setUp.argv, setUp.envp);
  _exit(127);
}

// Ends as the job ended, so the test sees the program's own status.
[[noreturn]] void endAsJobEnded(int status) {
  if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
  // waitpid was not asked to report stops, so a job that did not exit was ended by a signal. The
  // default action is put back so that sending the same signal here ends this process too.
  const int signalNumber = WTERMSIG(status);
  signal(signalNumber, SIG_DFL);
  kill(getpid(), signalNumber);
  _exit(126);
}

// What a job-control shell does: the program in a process group of its own, made
// the terminal's foreground group (by both sides, so the program never runs in the
// background); a stopped program is left stopped until the test continues it.
[[noreturn]] void runAsForegroundJob(const ChildSetUp& setUp) {
  // tcsetpgrp called from a background group raises SIGTTOU, which would stop the caller, and
  // either side may be in the background by the time it calls. The child unblocks it again because
  // a signal mask survives exec.
  sigset_t terminalOutput;
  sigemptyset(&terminalOutput);
  sigaddset(&terminalOutput, SIGTTOU);
  sigprocmask(SIG_BLOCK, &terminalOutput, nullptr);
  const pid_t job = fork();
  if (job < 0) _exit(126);
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    sigprocmask(SIG_UNBLOCK, &terminalOutput, nullptr);
    execProgram(setUp);
  }
  // Once the child has called exec this setpgid fails, which does no harm: the child has set its
  // group itself by then.
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  int status = 0;
  // Without WUNTRACED a stop does not end the wait, so this sits through a Ctrl+Z; an interrupted
  // wait returns -1 and is repeated.
  while (waitpid(job, &status, 0) != job) {
  }
  endAsJobEnded(status);
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void becomeProgram(int slave, const ChildSetUp& setUp, const SessionOptions& options) {
  // The signal mask and ignored signals pass through exec, so whatever the test process had set
  // would reach the program.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int signalNumber : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGTSTP})
    signal(signalNumber, SIG_DFL);
  // After the defaults, so that a signal in both lists, such as SIGHUP, ends up ignored.
  for (int signalNumber : options.ignoredSignals) signal(signalNumber, SIG_IGN);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  for (const auto& [resource, value] : options.limits) {
    // Soft and hard limit are the same, so an unprivileged program cannot raise it again. A limit
    // that cannot be set ends the child with 126 rather than running without it.
    const rlimit limit{value, value};
    if (setrlimit(resource, &limit) != 0) _exit(126);
  }
  if (options.withoutProc && !hideProc()) _exit(126);
  // login_tty starts a new session, which makes the child the leader of the group that killAll
  // signals, and puts the slave on descriptors 0 to 2. The stderr file must therefore be opened
  // later, and a relative path for it counts from the work folder.
  if (login_tty(slave) != 0 || chdir(setUp.workFolder) != 0) _exit(126);
  if (setUp.stderrFile != nullptr) {
    const int errors = open(setUp.stderrFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errors < 0 || dup2(errors, STDERR_FILENO) < 0) _exit(126);
    close(errors);
  }
  if (options.asForegroundJob) runAsForegroundJob(setUp);
  execProgram(setUp);
}

// Pointers into the strings, ending in a null pointer, as exec takes them.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  // The pointers hold only while the strings are neither changed nor moved; two strings give three
  // pointers.
  std::vector<char*> pointers;
  for (std::string& entry : strings) pointers.push_back(entry.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

// The mounts are made private before /proc is covered; otherwise the new mount could spread to the
// namespace this one was copied from.
bool hideProc() {
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("none", "/proc", "tmpfs", 0, "size=4k") == 0;
}

bool canHideProc() {
  const pid_t child = fork();
  // Tried in a child, since the caller could not simply undo the change to its own mounts.
  if (child == 0) _exit(hideProc() && access("/proc/self/fd", F_OK) != 0 ? 0 : 1);
  // If fork fails the status stays -1, which WIFEXITED does not take for an exit, so the answer is
  // false.
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TerminalSession::TerminalSession(const std::filesystem::path& workFolder, SessionOptions options)
    : asForegroundJob_(options.asForegroundJob), timeout_(options.timeout) {
  start(workFolder, options);
}

// The session's process group, and the job's when it has one of its own: nothing
// the run started is left running, not even a thread left behind.
void TerminalSession::killAll() {
  if (asForegroundJob_) {
    // Asked before anything is killed, while the terminal still has its foreground group. Without
    // the check below, a failed lookup of -1 would become a signal to process 1.
    const pid_t job = programPid();
    if (job > 0) kill(-job, SIGKILL);
  }
  kill(-child_, SIGKILL);
  // Reaches the child even before login_tty has given it a group of its own, when the line above
  // finds none.
  kill(child_, SIGKILL);
}

TerminalSession::~TerminalSession() {
  // A reaped child's number may already belong to another process, so only one not yet waited for
  // is killed.
  if (running_) {
    killAll();
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

void TerminalSession::start(const std::filesystem::path& workFolder,
                            const SessionOptions& options) {
  winsize size{};
  size.ws_row = terminalRows;
  size.ws_col = terminalColumns;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
    throw std::runtime_error("openpty failed");
  // Taken before the fork, so the program cannot have changed the modes yet.
  tcgetattr(slave_, &modesBefore_);
  std::vector<std::string> environment = environmentFor(options);
  std::vector<char*> envp = pointersTo(environment);
  std::vector<std::string> arguments{TINTWELL_BINARY};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  // A shell command replaces the whole list, options.arguments included.
  if (!options.shellCommand.empty()) arguments = {"/bin/bash", "-c", options.shellCommand};
  std::vector<char*> argv = pointersTo(arguments);
  const std::string folder = workFolder.string();
  const std::string stderrFile = options.stderrFile.string();
  const ChildSetUp setUp{folder.c_str(), stderrFile.empty() ? nullptr : stderrFile.c_str(),
                         arguments.front().c_str(), argv.data(), envp.data()};
  started_ = std::chrono::steady_clock::now();
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("fork failed");
  if (child_ == 0) {
    close(master_);
    becomeProgram(slave_, setUp, options);
  }
  running_ = true;
}

double TerminalSession::secondsSinceStart() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

bool TerminalSession::readOnce(int timeoutMilliseconds) {
  pollfd ready{master_, POLLIN, 0};
  // False means that no bytes came, whether from a timeout or a failure; callers do not learn
  // which.
  if (poll(&ready, 1, timeoutMilliseconds) <= 0 || (ready.revents & POLLIN) == 0) return false;
  char buffer[4096];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  if (got <= 0) return false;
  output_.append(buffer, static_cast<std::size_t>(got));
  screen_.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  return true;
}

// Everything the program wrote before it ended is in the terminal's buffer already.
void TerminalSession::drain() {
  // The slave side held open here keeps the master from reporting a hang-up, so a quiet 100 ms is
  // taken as the end of the output.
  while (readOnce(drainMilliseconds)) {
  }
}

void TerminalSession::runToEnd(const Tick& onTick) {
  while (running_) {
    readOnce(tickMilliseconds);
    if (onTick) onTick(*this);
    if (waitpid(child_, &waitStatus_, WNOHANG) == child_) {
      running_ = false;
      // Measured before drain, whose waiting would otherwise count as run time.
      runSeconds_ = secondsSinceStart();
    } else if (secondsSinceStart() > static_cast<double>(timeout_.count())) {
      killAll();
      waitpid(child_, &waitStatus_, 0);
      running_ = false;
      timedOut_ = true;
      runSeconds_ = secondsSinceStart();
    }
  }
  drain();
}

void TerminalSession::press(std::string_view keys) {
  // Bytes written to the master pass through the terminal's input handling, so "\x03" becomes
  // SIGINT while the modes allow it.
  if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    throw std::runtime_error("cannot type on the terminal");
}

void TerminalSession::writeAfterRun(std::string_view bytes) {
  if (write(slave_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("cannot write to the terminal");
  drain();
}

std::string TerminalSession::takePendingInput() {
  const int flags = fcntl(slave_, F_GETFL);
  // Makes an empty queue end the loop instead of blocking it. The flag belongs to the open
  // terminal that the program's descriptors share, so it is put back afterwards.
  fcntl(slave_, F_SETFL, flags | O_NONBLOCK);
  std::string pending;
  char buffer[256];
  ssize_t got;
  while ((got = read(slave_, buffer, sizeof buffer)) > 0)
    pending.append(buffer, static_cast<std::size_t>(got));
  fcntl(slave_, F_SETFL, flags);
  return pending;
}

// A foreground job leads its own process group, the terminal's foreground group.
pid_t TerminalSession::programPid() const {
  return asForegroundJob_ ? tcgetpgrp(master_) : child_;
}

void TerminalSession::signal(int signalNumber) {
  kill(programPid(), signalNumber);
}

void TerminalSession::resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // Only the terminal changes size; screen_ keeps the rows and columns it was made with.
  ioctl(master_, TIOCSWINSZ, &size);
}

bool TerminalSession::programStopped() const {
  // The line begins like "1234 (name) T", so the third word is the state; if the process is gone
  // the word stays empty and the answer is false.
  std::ifstream stat("/proc/" + std::to_string(programPid()) + "/stat");
  std::string pid, name, state;
  stat >> pid >> name >> state;
  return state == "T";
}

bool TerminalSession::exitedNormally() const {
  return !running_ && WIFEXITED(waitStatus_);
}

int TerminalSession::exitStatus() const {
  return exitedNormally() ? WEXITSTATUS(waitStatus_) : -1;
}

int TerminalSession::terminatingSignal() const {
  // 0 stands both for a program still running and for one that exited by itself.
  return !running_ && WIFSIGNALED(waitStatus_) ? WTERMSIG(waitStatus_) : 0;
}

int TerminalSession::shellStatus() const {
  // Meant for after runToEnd: death by SIGINT, signal 2, gives 130.
  return exitedNormally() ? exitStatus() : 128 + terminatingSignal();
}

termios TerminalSession::modesNow() const {
  termios modes{};
  tcgetattr(slave_, &modes);
  return modes;
}

}  // namespace tintwell::e2e
