// SPDX-License-Identifier: MIT
#include "quiet_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "work_folder.h"

// Starts a program with its output sent to two files in the work folder, blocks until it ends,
// then reads both files back as text.
extern char** environ;

namespace tintwell::e2e {

Ended runIn(const WorkFolder& folder, std::vector<std::string> arguments,
            const std::vector<std::string>& launcher, const std::string& program) {
  std::vector<std::string> all = launcher;
  all.push_back(program);
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `all`, which must stay unchanged until the spawn.
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string out = (folder.path() / ".stdout").string();
  const std::string err = (folder.path() / ".stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Actions run in order, so a relative folder path still resolves from the caller's directory in
  // the opens above.
  posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
  pid_t pid = -1;
  Ended ended;
  // Bare names such as "sh" are looked up in PATH; when the spawn fails, status stays -1.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Death by SIGKILL (9) gives 137.
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  ended.stdoutText = folder.read(".stdout").value_or("");
  ended.stderrText = folder.read(".stderr").value_or("");
  return ended;
}

}  // namespace tintwell::e2e
