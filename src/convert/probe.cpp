// SPDX-License-Identifier: MIT
#include "convert/probe.h"

#include "convert/file_fault_codes.h"
#include "convert/file_questions.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"

namespace tintwell {

// Asks the platform instead of creating and deleting a missing file, so nothing is
// ever made in the directory; the answers and failures are those of an open for
// update. The probe still holds a table entry for the time of the question.
bool probeFile(OpenFileTable& table, std::string_view path) {
  const int fileNumber = table.reserve(path, FileMode::update);
  const std::string& resolved = table.resolvedName(fileNumber);
  const Presence presence = examine(table.fileSystem(), resolved, table.probeWalk());
  if (presence.exists) table.noteProbe(path, resolved, presence.opened);
  const bool planned = table.plannedOutput(resolved).has_value();
  table.discard(fileNumber);
  // The output of an earlier entry of a rehearsal has its header line at least.
  if (planned && presence.fault == FileFault::none) return true;
  if (presence.fault != FileFault::none)
    raiseRunError(updateOpenFailureCode(presence.fault), path, systemCause(presence.fault));
  return presence.exists && presence.size > 0;
}

}  // namespace tintwell
