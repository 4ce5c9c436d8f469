/* SPDX-License-Identifier: MIT */
/* Runs a command and reports what it cost, from wait4: a launcher this small keeps
 * its own pages out of the child's peak memory, which counts what the parent held
 * at the fork. The report, one line in REPORT: exit status (128 + signal when
 * killed), user and system CPU in microseconds, peak resident kilobytes.
 * Usage: launcher REPORT COMMAND [ARGUMENT]... (stdin, stdout, stderr inherited) */
#include <errno.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static long long microseconds(struct timeval time) {
  return (long long)time.tv_sec * 1000000 + time.tv_usec;
}

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  while (wait4(child, &status, 0, &usage) < 0)
    if (errno != EINTR) return 1;
  FILE* report = fopen(argv[1], "w");
  if (!report) return 1;
  int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  fprintf(report, "%d %lld %lld %ld\n", exitStatus, microseconds(usage.ru_utime),
          microseconds(usage.ru_stime), usage.ru_maxrss);
  return fclose(report) == 0 ? 0 : 1;
}
