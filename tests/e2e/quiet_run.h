// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tintwell::e2e {

class WorkFolder;

// How a run without a terminal ended: its exit status (128 + the signal's number
// after a signal) and what it wrote.
struct Ended {
  int status = -1;
  std::string stdoutText;
  std::string stderrText;
};

// Runs the program in `folder` with these arguments, stdin from /dev/null, its
// output and errors caught in the folder's .stdout and .stderr. `launcher` goes in
// front of the program (another user's identity, say); the folder's files are
// opened before it starts. `program` is the program itself, or another one.
Ended runIn(const WorkFolder& folder, std::vector<std::string> arguments,
            const std::vector<std::string>& launcher = {},
            const std::string& program = TINTWELL_BINARY);

}  // namespace tintwell::e2e
