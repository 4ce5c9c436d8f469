// SPDX-License-Identifier: MIT
#include "convert/probe.h"

#include "convert/file_fault_codes.h"
#include "convert/file_questions.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"

namespace tintwell {

// Asks the platform instead of creating and deleting a missing file, so nothing is
// ever made in the directory; the answers and failures are those of an open for
// update, a full table's and a conflict's among them.
bool probeFile(OpenFileTable& table, std::string_view path) {
  const std::string& resolved = table.checkReservation(path, FileMode::update);
  const Presence presence = examine(table.fileSystem(), resolved, table.probeWalk());
  if (presence.exists) table.noteProbe(path, resolved, presence.opened);
  const bool planned = table.plannedOutput(resolved).has_value();
  // The output of an earlier entry of a rehearsal has its header line at least.
  if (planned && presence.fault == FileFault::none) return true;
  if (presence.fault != FileFault::none)
    raiseRunError(updateOpenFailureCode(presence.fault), path, systemCause(presence.fault));
  return presence.exists && presence.size > 0;
}

}  // namespace tintwell
