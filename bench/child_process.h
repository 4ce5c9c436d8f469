// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tintwell::bench {

// What one run of a command cost, as the kernel accounts it for that child alone.
struct ChildCost {
  int exitStatus = -1;  // 128 + signal when it was killed
  double userSeconds = 0;
  double systemSeconds = 0;
  double wallSeconds = 0;
  long peakResidentKilobytes = 0;
  double cpuSeconds() const { return userSeconds + systemSeconds; }
};

struct Command {
  std::vector<std::string> arguments;  // the program (looked up in PATH) first
  std::string directory = ".";
  std::string inputPath = "/dev/null";
  std::string outputPath = "/dev/null";
  // NAME=value pairs added to the bench's own environment; a NAME alone is unset.
  std::vector<std::string> environment;
};

// Runs the command to its end with stdin and stdout on files, stderr discarded,
// under the small launcher at `launcherPath`, which reports the command's cost from
// wait4 through the file `reportPath`.
ChildCost runCommand(const Command& command, const std::string& launcherPath,
                     const std::string& reportPath);

}  // namespace tintwell::bench
