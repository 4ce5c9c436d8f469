// SPDX-License-Identifier: MIT
#include "control/viewer.h"

#include <memory>
#include <optional>

#include "console/board_terminal.h"
#include "console/display_mode.h"
#include "control/failure_reason.h"
#include "control/run_ending.h"
#include "control/write_error.h"
#include "convert/file_fault_codes.h"
#include "core/board_rows.h"
#include "core/file_system.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

// Shows files one after another on a single output and gathers the messages and one status.
// viewBoardFiles lends every file the same buffer of 65536 bytes; viewFile feeds what it reads to
// a BoardTerminal, which hands rows to the output through a callback. Two results travel apart: a
// failed read comes back as a message, a failed write is left in `written`. An unreadable file
// does not keep the next from being shown, but a failed write or a signal ends the loop.
constexpr std::size_t readSize = 1 << 16;

// A relative name is taken from the current directory, as the shell does.
std::optional<std::string> absolutePath(const std::string& path, FileSystem& fileSystem) {
  if (path.starts_with('/')) return path;
  const DirectoryResult directory = fileSystem.currentDirectory();
  if (directory.fault != FileFault::none) return std::nullopt;
  // Avoids a doubled slash at the root: "/" and "a.txt" give "/a.txt", "/home" and "a.txt" give
  // "/home/a.txt".
  return directory.path + (directory.path.ends_with('/') ? "" : "/") + path;
}

// The code's meaning, and the system's reason when it gave one.
Diagnostic unreadable(const std::string& path, ErrorCode code, FaultReport fault = {}) {
  const Diagnostic line("cannot read '", path, "': ", errorMeaning(code));
  const std::string reason = failureReason(systemCause(fault), {});
  return reason.empty() ? line : Diagnostic(line, " (", reason, ")");
}

// One file onto the output. Empty when it was read to its end (or to 0x1A), else
// the message that tells why not. The output's own result is left in `written`.
Diagnostic viewFile(const std::string& path, FileSystem& fileSystem, BoardRows& output,
                    char* buffer, WriteResult& written) {
  const std::optional<std::string> absolute = absolutePath(path, fileSystem);
  if (!absolute) return unreadable(path, readOpenFailureCode(FileFault::pathNotFound));
  const OpenResult opened = fileSystem.openForReading(*absolute);
  if (opened.fault != FileFault::none)
    return unreadable(path, readOpenFailureCode(opened.fault), opened.fault);
  // Closed whatever ends the view, a signal among them.
  const auto close = [&fileSystem](const FileHandle* handle) { fileSystem.close(*handle); };
  // Points into `opened`, which is declared earlier and so outlives it.
  const std::unique_ptr<const FileHandle, decltype(close)> closing(&opened.handle, close);

  BoardTerminal terminal([&output, &written](std::span<const Cell> rows) {
    // After a write that did not succeed further rows are dropped, so a later success cannot hide
    // that result.
    if (written.kind == WriteResult::Kind::written) written = output.add(rows);
  });
  for (;;) {
    const TransferResult read = fileSystem.read(opened.handle, buffer, readSize);
    if (read.fault != FileFault::none)
      return unreadable(path, transferFailureCode(read.fault), read.fault);
    if (read.count == 0 || !terminal.feed(std::string_view(buffer, read.count))) break;
    // Stops reading once the output has stopped taking rows; the empty message is right here
    // because `written` carries the reason.
    if (written.kind != WriteResult::Kind::written) return {};
  }
  terminal.finish();
  return {};
}

}  // namespace

bool viewsInColour(ViewColour choice, bool outputIsTerminal, const TerminalFacts& facts) {
  if (choice != ViewColour::automatic) return choice == ViewColour::always;
  return outputIsTerminal && facts.placesCursor && detectDisplayMode(facts) == DisplayMode::colour;
}

ViewEnding viewBoardFiles(std::span<const std::string> files, FileSystem& fileSystem,
                          BoardRows& output) {
  ViewEnding ending;
  const auto buffer = std::make_unique<char[]>(readSize);
  try {
    for (const std::string& path : files) {
      WriteResult written;
      Diagnostic refusal = viewFile(path, fileSystem, output, buffer.get(), written);
      // Also done after a failed read, to end the rows already shown, but not after a failed
      // write, whose result would be overwritten.
      if (written.kind == WriteResult::Kind::written) written = output.end();
      if (!refusal.empty()) {
        ending.messages.push_back(std::move(refusal));
        ending.status = exitAlert;
      }
      if (written.kind == WriteResult::Kind::failed) {
        ending.messages.push_back(writeError(written.error));
        ending.status = exitWriteError;
        return ending;
      }
    }
  } catch (const ProgramInterrupted& interrupted) {
    // Messages of earlier files are kept, while the signal's status replaces theirs.
    output.abandon();
    ending.messages.push_back(stderrMessage(RunInterrupted{interrupted.signalNumber}));
    ending.status = exitStatusOf(RunInterrupted{interrupted.signalNumber});
  }
  return ending;
}

}  // namespace tintwell
