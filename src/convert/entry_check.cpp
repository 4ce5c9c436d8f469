// SPDX-License-Identifier: MIT
#include "convert/entry_check.h"

#include <string>

#include "config/colours.h"
#include "convert/file_fault_codes.h"
#include "convert/line_reader.h"
#include "convert/open_file_table.h"
#include "convert/output_replacement.h"
#include "convert/probe.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

// The output as the writer's open would take it: its name, the same-file guard
// against the files open (the source, the configuration), then the file system.
void checkOutput(OpenFileTable& files, const std::string& output) {
  const int fileNumber = files.reserve(output, FileMode::writing);
  const std::string resolved = files.entry(fileNumber)->resolvedName;
  files.discard(fileNumber);
  if (FileFault fault = outputRefusal(files.fileSystem(), resolved); fault != FileFault::none)
    raiseRunError(writeOpenFailureCode(fault));
}

}  // namespace

ConversionOutcome checkBulletin(BulletinEntry entry, OpenFileTable& files) {
  const std::string& source = entry.sourcePath;
  const std::string& output = entry.outputPath;
  if (!mapForeground(entry)) return ConversionOutcome::colourRejected;
  if (!entry.background.empty() && !passesBackgroundCheck(entry.background))
    return ConversionOutcome::backgroundRejected;
  if (!onFile(source, [&] { return probeFile(files, source); }))
    return ConversionOutcome::sourceMissing;
  LineReader reader(files);
  onFile(source, [&] { reader.open(source); });
  onFile(output, [&] { checkOutput(files, output); });
  if (!entry.background.empty()) {
    std::string combined;
    buildCombinedSequence(entry, combined);
  }
  onFile(source, [&] { reader.close(); });
  return ConversionOutcome::converted;
}

}  // namespace tintwell
