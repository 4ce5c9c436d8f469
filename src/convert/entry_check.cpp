// SPDX-License-Identifier: MIT
#include "convert/entry_check.h"

#include <string>

#include "config/colours.h"
#include "convert/converter.h"
#include "convert/file_fault_codes.h"
#include "convert/line_reader.h"
#include "convert/open_file_table.h"
#include "convert/output_replacement.h"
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

BoardTally rehearseBulletin(const BulletinEntry& entry, OpenFileTable& files,
                            LoneLineFeed loneLineFeed, const BoardForm* form) {
  LineReader reader(files, loneLineFeed);
  reader.open(entry.sourcePath);
  checkOutput(files, entry.outputPath);
  if (!entry.background.empty()) {
    BulletinEntry mapped = entry;
    std::string combined;
    buildCombinedSequence(mapped, combined);
  }
  const BoardTally tally = tallyBulletin(reader, form ? *form : BoardForm{});
  reader.close();
  return tally;
}

}  // namespace tintwell
