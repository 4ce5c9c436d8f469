// SPDX-License-Identifier: MIT
#include "control/configuration_loop.h"

#include <string>
#include <utility>

#include "config/configuration.h"
#include "control/conversion_warnings.h"
#include "control/program.h"
#include "control/run.h"
#include "convert/converter.h"
#include "convert/line_reader.h"
#include "convert/probe.h"
#include "core/run_error.h"
#include "screens/alerts.h"

namespace tintwell {
namespace {

constexpr std::string_view entryNeeds = "an entry needs a source, an output and a colour";

LoneLineFeed bulletinLineFeed(const Run& run) {
  return run.settings.lfEndsLine ? LoneLineFeed::endsLine : LoneLineFeed::ordinary;
}

// Converts the entry of the configuration's line `lineNumber`. A failure that names
// no file of its own is the line's.
void convertEntry(Run& run, int lineNumber) {
  const std::string& configuration = run.settings.configurationFile;
  const std::string foreground = run.entry.foreground;  // as written: mapping rewrites it
  const BoardForm form = boardFormOf(run.settings);
  const bool inBoardForm = form.changesLines() || form.sauce;
  BoardTally tally;
  const ConversionOutcome outcome = onFile(configuration, lineNumber, [&] {
    return convertBulletin(run.entry, run.files, run.console, bulletinLineFeed(run),
                           inBoardForm ? &form : nullptr, &tally);
  });
  switch (outcome) {
    case ConversionOutcome::converted:
      run.warnings += conversionWarnings(run.entry.sourcePath, tally);
      return;
    case ConversionOutcome::colourRejected:
      reportColourError(run, badColourEnding(configuration, lineNumber, foreground));
    case ConversionOutcome::sourceMissing:
      reportMissingFile(run, missingBulletinEnding(run.entry.sourcePath));
  }
}

void splitLine(Run& run, std::string_view line, int lineNumber) {
  try {
    splitEntryLine(line, run.entry);
  } catch (RunError& failure) {
    failure.nameFile(run.settings.configurationFile, lineNumber);
    failure.explain(entryNeeds);
    throw;
  }
}

}  // namespace

void processConfiguration(Run& run) {
  const std::string& configuration = run.settings.configurationFile;
  if (!onFile(configuration, [&] { return probeFile(run.files, configuration); })) {
    // Nothing has been read yet, so the alert names an empty bulletin.
    reportMissingFile(run, missingConfigurationEnding(configuration));
  }
  // The configuration stays open while its entries are converted. Its lines end at
  // CR, CR LF or LF, whatever editor wrote it.
  LineReader reader(run.files, LoneLineFeed::endsLine);
  onFile(configuration, [&] { reader.open(configuration); });
  int lineNumber = 0;
  while (!onFile(configuration, [&] { return reader.atEnd(); })) {
    ++lineNumber;
    const std::string line = onFile(configuration, lineNumber, [&] { return reader.readLine(); });
    if (isSkippedLine(line)) continue;
    splitLine(run, line, lineNumber);
    convertEntry(run, lineNumber);
    // An entry without a background must not inherit the one before it.
    run.entry.background.clear();
  }
  onFile(configuration, [&] { reader.close(); });
}

void reportMissingFile(Run& run, RunEnding ending) {
  run.ending = std::move(ending);
  showMissingFileAlert(run.console, run.tones, run.entry.sourcePath);
  finishRun(run);
}

void reportColourError(Run& run, RunEnding ending) {
  run.ending = std::move(ending);
  showColourAlert(run.console, run.tones, run.pacing);
  finishRun(run);
}

}  // namespace tintwell
