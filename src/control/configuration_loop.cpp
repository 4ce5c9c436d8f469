// SPDX-License-Identifier: MIT
#include "control/configuration_loop.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "config/colours.h"
#include "config/configuration.h"
#include "control/conversion_warnings.h"
#include "control/run.h"
#include "convert/converter.h"
#include "convert/entry_check.h"
#include "convert/line_reader.h"
#include "convert/probe.h"
#include "core/run_error.h"
#include "screens/progress_line.h"

namespace tintwell {
namespace {

constexpr const char* entryNeeds = "an entry needs a source, an output and a colour";

// An editor may put this invisible mark in front of a UTF-8 file: it is no part of
// the first entry's source name.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

void skipByteOrderMark(std::string& firstLine) {
  if (firstLine.starts_with(byteOrderMark)) firstLine.erase(0, byteOrderMark.size());
}

LoneLineFeed bulletinLineFeed(const Run& run) {
  return run.settings.lfEndsLine ? LoneLineFeed::endsLine : LoneLineFeed::firstLineEnd;
}

// Whether a failing entry is told and passed by, instead of ending the run.
bool goesOnAfterAFailure(const Run& run) {
  return run.settings.keepGoing || run.settings.check;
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
// is converted (or, with --check, once it is found fit to be).
RunEnding convertEntry(Run& run, BulletinEntry entry, int lineNumber) {
  const std::string& configuration = run.settings.configurationFile;
  // As written: mapping rewrites them.
  const std::string foreground = entry.foreground;
  const std::string background = entry.background;
  switch (checkBulletin(entry, run.files)) {
    case EntryCheck::ready:
      break;
    case EntryCheck::colourRejected:
      return badColourEnding(configuration, lineNumber, foreground);
    case EntryCheck::backgroundRejected:
      return badColourEnding(configuration, lineNumber, background, ColourField::background);
    case EntryCheck::sourceMissing:
      return missingBulletinEnding(entry.sourcePath);
  }
  if (run.settings.check) {
    rehearseBulletin(entry, run.files);
    return {};
  }
  showProgress(run.console, entry.outputPath);
  const BoardForm form = boardFormOf(run.settings);
  const bool inBoardForm = form.changesLines() || form.sauce || form.reset;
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

// A failing entry that the run goes past: told with its line when the run ends,
// its files released (an output being replaced stays as it was), its progress line
// gone.
void passFailedEntry(Run& run, RunEnding ending, int lineNumber, int configurationFile) {
  ending.entryConfiguration = run.settings.configurationFile;
  ending.entryLine = lineNumber;
  run.entryFailures.push_back(std::move(ending));
  run.files.abandonFilesAbove(configurationFile);
  if (!run.settings.check) eraseProgress(run.console);
}

RunEnding readConfiguration(Run& run) {
  const std::string& configuration = run.settings.configurationFile;
  if (!probeFile(run.files, configuration)) return missingConfigurationEnding(configuration);
  // The configuration stays open while its entries are converted. Its lines end at
  // CR, CR LF or LF, whatever editor wrote it.
  LineReader reader(run.files, LoneLineFeed::endsLine);
  reader.open(configuration);
  // Only the configuration is open now: an entry's files come after it.
  const int configurationFile = run.files.highestOpenNumber();
  int lineNumber = 0;
  std::string line;
  while (!reader.atEnd()) {
    ++lineNumber;
    RunEnding read = endingOf([&] {
      line = reader.readLine();
      return RunEnding{};
    });
    if (read.kind != RunEnding::Kind::complete) return atLine(run, std::move(read), lineNumber);
    if (lineNumber == 1) skipByteOrderMark(line);
    RunEnding ending = processLine(run, line, lineNumber);
    if (ending.kind == RunEnding::Kind::complete) continue;
    if (!goesOnAfterAFailure(run)) return ending;
    passFailedEntry(run, std::move(ending), lineNumber, configurationFile);
  }
  reader.close();
  return {};
}

}  // namespace

RunEnding processConfiguration(Run& run) {
  return endingOf([&] { return readConfiguration(run); });
}

}  // namespace tintwell
