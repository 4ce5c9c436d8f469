// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/diagnostic.h"
#include "core/run_settings.h"
#include "core/terminal_facts.h"

namespace tintwell {

class BoardRows;
class FileSystem;

bool viewsInColour(ViewColour choice, bool outputIsTerminal, const TerminalFacts& facts);

// How a view ended: its exit status and what it tells on stderr, line by line.
struct ViewEnding {
  int status = 0;
  std::vector<Diagnostic> messages;

  std::string stderrText() const { return linesOf(messages); }
};

// --view: each file, read through the file system, as a board terminal shows it,
// on `output`. A file that cannot be read is told and the next one follows (exit
// status 1); an output that cannot be written ends the view (exit status 1); a
// terminating signal ends it at once, the output's colours given back first.
ViewEnding viewBoardFiles(std::span<const std::string> files, FileSystem& fileSystem,
                          BoardRows& output);

}  // namespace tintwell
