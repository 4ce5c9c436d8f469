// SPDX-License-Identifier: MIT
#include "control/configuration_loop.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "config/configuration.h"
#include "control/run.h"
#include "convert/converter.h"
#include "convert/line_reader.h"
#include "convert/probe.h"
#include "core/run_error.h"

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

// A failure that names no file of its own (the entry's colours) or names the
// configuration itself happened at its line.
RunEnding placedOnLine(const Run& run, RunEnding ending, int lineNumber) {
  const std::string& configuration = run.settings.configurationFile;
  if (ending.kind != RunEnding::Kind::failed || ending.line != 0) return ending;
  if (!ending.file.empty() && ending.file != configuration) return ending;
  ending.file = configuration;
  ending.line = lineNumber;
  return ending;
}

// How the entry of the configuration's line `lineNumber` ended: complete once it
// is converted.
RunEnding convertEntry(Run& run, BulletinEntry entry, int lineNumber) {
  const std::string& configuration = run.settings.configurationFile;
  const std::string foreground = entry.foreground;  // as written: mapping rewrites it
  const ConversionOutcome outcome =
      convertBulletin(entry, run.files, run.console, bulletinLineFeed(run));
  switch (outcome) {
    case ConversionOutcome::converted:
      return {};
    case ConversionOutcome::colourRejected:
      return badColourEnding(configuration, lineNumber, foreground);
    case ConversionOutcome::sourceMissing:
      return missingBulletinEnding(entry.sourcePath);
  }
  return {};
}

// Reads the line `lineNumber` and converts its entry, if it lists one.
RunEnding processLine(Run& run, LineReader& reader, int lineNumber) {
  const std::string& configuration = run.settings.configurationFile;
  const std::string line = reader.readLine();
  if (isSkippedLine(line)) return {};
  std::optional<BulletinEntry> entry = splitEntryLine(line);
  if (!entry)
    return failedEnding(ErrorCode::illegalFunctionCall, configuration, lineNumber, entryNeeds);
  return convertEntry(run, std::move(*entry), lineNumber);
}

RunEnding readConfiguration(Run& run) {
  const std::string& configuration = run.settings.configurationFile;
  if (!probeFile(run.files, configuration)) return missingConfigurationEnding(configuration);
  // The configuration stays open while its entries are converted. Its lines end at
  // CR, CR LF or LF, whatever editor wrote it.
  LineReader reader(run.files, LoneLineFeed::endsLine);
  reader.open(configuration);
  int lineNumber = 0;
  while (!reader.atEnd()) {
    ++lineNumber;
    RunEnding ending = endingOf([&] { return processLine(run, reader, lineNumber); });
    if (ending.kind != RunEnding::Kind::complete)
      return placedOnLine(run, std::move(ending), lineNumber);
  }
  reader.close();
  return {};
}

}  // namespace

RunEnding processConfiguration(Run& run) {
  return endingOf([&] { return readConfiguration(run); });
}

}  // namespace tintwell
