// SPDX-License-Identifier: MIT
#include "convert/entry_check.h"

#include <algorithm>
#include <optional>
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
// then the file system's answer. Its resolved name.
std::string checkOutput(OpenFileTable& files, const std::string& output) {
  std::string resolved = files.checkReservation(output, FileMode::writing);
  if (FaultReport fault = outputRefusal(files.fileSystem(), resolved); fault != FileFault::none)
    raiseRunError(writeOpenFailureCode(fault), output, systemCause(fault));
  return resolved;
}

// The longest line the writer takes: the prefix in front of the longest read, which
// the writer refuses beyond the text limit.
std::size_t checkWrittenLength(std::size_t prefixLength, std::size_t longestRead,
                               const std::string& output) {
  if (prefixLength + longestRead > longestText)
    raiseRunError(ErrorCode::illegalFunctionCall, output);
  return prefixLength + longestRead;
}

// The lines as the run reads them: the reader refuses one at the text limit itself,
// naming the source, as in the run. The longest, with the header's room.
std::size_t longestLineRead(LineReader& reader) {
  std::size_t longest = clearDisplay.size();
  std::string spill;
  while (!reader.atEnd()) longest = std::max(longest, reader.readLine(spill).size());
  return longest;
}

// What an earlier entry of the rehearsal would have written at the source: the
// longest line it would hold, or nothing when the source is no such output.
std::optional<std::size_t> writtenEarlier(OpenFileTable& files, const std::string& source) {
  return files.plannedOutput(files.checkReservation(source, FileMode::update));
}

}  // namespace

EntryCheck checkBulletin(const BulletinEntry& entry, OpenFileTable& files) {
  // No prefix: the foreground is no colour, or too short to take the background.
  const bool prefixed = hasLinePrefix(entry.foreground, entry.background);
  if (!prefixed && !foregroundSequenceIn(entry.foreground)) return EntryCheck::colourRejected;
  if (!entry.background.empty() && !passesBackgroundCheck(entry.background))
    return EntryCheck::backgroundRejected;
  if (!probeFile(files, entry.sourcePath)) return EntryCheck::sourceMissing;
  if (!prefixed) return EntryCheck::prefixTooShort;
  return EntryCheck::ready;
}

BoardTally rehearseBulletin(const BulletinEntry& entry, OpenFileTable& files,
                            LoneLineFeed loneLineFeed, const BoardForm* form) {
  const std::size_t prefixLength =
      linePrefix(entry.foreground, entry.background).value_or(std::string()).size();
  // A source an earlier entry writes: its lines are those, each read as the run would.
  if (const std::optional<std::size_t> earlier = writtenEarlier(files, entry.sourcePath)) {
    if (*earlier >= longestText) raiseRunError(ErrorCode::illegalFunctionCall, entry.sourcePath);
    std::string output = checkOutput(files, entry.outputPath);
    files.notePlannedOutput(std::move(output),
                            checkWrittenLength(prefixLength, *earlier, entry.outputPath));
    return {};
  }
  LineReader reader(files, loneLineFeed);
  reader.open(entry.sourcePath);
  std::string output = checkOutput(files, entry.outputPath);
  const BoardForm shape = form ? *form : BoardForm{};
  const BoardTally tally = tallyBulletin(reader, shape);
  // A form that changes lines (a wrap, UTF-8) makes lines the check does not measure.
  const std::size_t longest =
      shape.changesLines()
          ? 0
          : checkWrittenLength(prefixLength, longestLineRead(reader), entry.outputPath);
  reader.close();
  files.notePlannedOutput(std::move(output), longest);
  return tally;
}

}  // namespace tintwell
