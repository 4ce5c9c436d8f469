// SPDX-License-Identifier: MIT
#include "control/configuration_loop.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "config/configuration.h"
#include "control/conversion_warnings.h"
#include "control/run.h"
#include "convert/converter.h"
#include "convert/line_reader.h"
#include "convert/probe.h"
#include "core/run_error.h"
#include "screens/progress_line.h"

namespace tintwell {
namespace {

constexpr const char* entryNeeds = "an entry needs a source, an output and a colour";

LoneLineFeed bulletinLineFeed(const Run& run) {
  return run.settings.lfEndsLine ? LoneLineFeed::endsLine : LoneLineFeed::ordinary;
}

// The one place a failure of the files becomes a value: the ending of `step`, or
// the failure raised in it.
template <class Step>
RunEnding endingOf(Step&& step) {
  try {
    return step();
  } catch (const RunError& failure) {
    return failedEnding(failure.code(), failure.file());
  } catch (const std::bad_alloc&) {
    return failedEnding(ErrorCode::outOfMemory);
  }
}

// The ending of a failure at the configuration's line `lineNumber`.
RunEnding atLine(const Run& run, RunEnding ending, int lineNumber) {
  ending.file = run.settings.configurationFile;
  ending.line = lineNumber;
  return ending;
}

// How the entry of the configuration's line `lineNumber` ended: complete once it
// is converted.
RunEnding convertEntry(Run& run, BulletinEntry entry, int lineNumber) {
  const std::string& configuration = run.settings.configurationFile;
  const std::string foreground = entry.foreground;  // as written: mapping rewrites it
  switch (checkBulletin(entry, run.files)) {
    case EntryCheck::ready:
      break;
    case EntryCheck::colourRejected:
      return badColourEnding(configuration, lineNumber, foreground);
    case EntryCheck::sourceMissing:
      return missingBulletinEnding(entry.sourcePath);
  }
  showProgress(run.console, entry.outputPath);
  const BoardForm form = boardFormOf(run.settings);
  const bool inBoardForm = form.changesLines() || form.sauce;
  const BoardTally tally =
      writeBulletin(entry, run.files, bulletinLineFeed(run), inBoardForm ? &form : nullptr);
  run.warnings += conversionWarnings(entry.sourcePath, tally);
  eraseProgress(run.console);
  return {};
}

// Converts the entry the line `lineNumber` lists, if it lists one. A failure that
// names no file of its own (the entry's colours) is the line's.
RunEnding processLine(Run& run, std::string_view line, int lineNumber) {
  if (isSkippedLine(line)) return {};
  std::optional<BulletinEntry> entry = splitEntryLine(line);
  if (!entry)
    return atLine(run, failedEnding(ErrorCode::illegalFunctionCall, {}, 0, entryNeeds), lineNumber);
  // The entry's failure is a value here, whatever raised it.
  RunEnding ending = endingOf([&] { return convertEntry(run, std::move(*entry), lineNumber); });
  const bool unplaced = ending.kind == RunEnding::Kind::failed && ending.file.empty();
  return unplaced ? atLine(run, std::move(ending), lineNumber) : ending;
}

RunEnding readConfiguration(Run& run) {
  const std::string& configuration = run.settings.configurationFile;
  if (!probeFile(run.files, configuration)) return missingConfigurationEnding(configuration);
  // The configuration stays open while its entries are converted. Its lines end at
  // CR, CR LF or LF, whatever editor wrote it.
  LineReader reader(run.files, LoneLineFeed::endsLine);
  reader.open(configuration);
  int lineNumber = 0;
  std::string line;
  while (!reader.atEnd()) {
    ++lineNumber;
    RunEnding read = endingOf([&] {
      line = reader.readLine();
      return RunEnding{};
    });
    if (read.kind != RunEnding::Kind::complete) return atLine(run, std::move(read), lineNumber);
    RunEnding ending = processLine(run, line, lineNumber);
    if (ending.kind != RunEnding::Kind::complete) return ending;
  }
  reader.close();
  return {};
}

}  // namespace

RunEnding processConfiguration(Run& run) {
  return endingOf([&] { return readConfiguration(run); });
}

}  // namespace tintwell
