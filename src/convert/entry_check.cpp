// SPDX-License-Identifier: MIT
#include "convert/entry_check.h"

#include <string>

#include "config/colours.h"
#include "convert/converter.h"
#include "convert/file_fault_codes.h"
#include "convert/line_reader.h"
#include "convert/open_file_table.h"
#include "convert/output_replacement.h"
#include "convert/probe.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

// The output as the writer's open would take it: its name, the same-file guard,
// then the file system's answer.
void checkOutput(OpenFileTable& files, const std::string& output) {
  const int fileNumber = files.reserve(output, FileMode::writing);
  const std::string resolved = files.resolvedName(fileNumber);
  files.discard(fileNumber);
  if (FaultReport fault = outputRefusal(files.fileSystem(), resolved); fault != FileFault::none)
    raiseRunError(writeOpenFailureCode(fault), output, systemCause(fault));
}

}  // namespace

EntryCheck checkBulletin(const BulletinEntry& entry, OpenFileTable& files) {
  if (!foregroundSequence(entry.foreground)) return EntryCheck::colourRejected;
  if (!entry.background.empty() && !passesBackgroundCheck(entry.background))
    return EntryCheck::backgroundRejected;
  if (!probeFile(files, entry.sourcePath)) return EntryCheck::sourceMissing;
  if (!linePrefix(entry.foreground, entry.background)) return EntryCheck::prefixTooShort;
  return EntryCheck::ready;
}

BoardTally rehearseBulletin(const BulletinEntry& entry, OpenFileTable& files,
                            LoneLineFeed loneLineFeed, const BoardForm* form) {
  LineReader reader(files, loneLineFeed);
  reader.open(entry.sourcePath);
  checkOutput(files, entry.outputPath);
  const BoardTally tally = tallyBulletin(reader, form ? *form : BoardForm{});
  reader.close();
  return tally;
}

}  // namespace tintwell
