// SPDX-License-Identifier: MIT
#include "control/configuration_loop.h"

#include <string>
#include <utility>

#include "config/colours.h"
#include "config/configuration.h"
#include "control/program.h"
#include "control/run.h"
#include "convert/converter.h"
#include "convert/line_reader.h"
#include "convert/probe.h"
#include "core/run_error.h"
#include "screens/alerts.h"

namespace tintwell {
namespace {

// An editor may put this invisible mark in front of a UTF-8 file: it is no part of
// the first entry's source name.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

void skipByteOrderMark(std::string& firstLine) {
  if (firstLine.starts_with(byteOrderMark)) firstLine.erase(0, byteOrderMark.size());
}

constexpr std::string_view entryNeeds = "an entry needs a source, an output and a colour";

LoneLineFeed bulletinLineFeed(const Run& run) {
  return run.settings.lfEndsLine ? LoneLineFeed::endsLine : LoneLineFeed::firstLineEnd;
}

// Converts the entry of the configuration's line `lineNumber`. A failure that names
// no file of its own is the line's.
void convertEntry(Run& run, int lineNumber) {
  const std::string& configuration = run.settings.configurationFile;
  const std::string foreground = run.entry.foreground;  // as written: mapping rewrites it
  const std::string background = run.entry.background;
  const ConversionOutcome outcome = onFile(configuration, lineNumber, [&] {
    return convertBulletin(run.entry, run.files, run.console, bulletinLineFeed(run));
  });
  switch (outcome) {
    case ConversionOutcome::converted:
      return;
    case ConversionOutcome::colourRejected:
      reportColourError(run, badColourEnding(configuration, lineNumber, foreground));
    case ConversionOutcome::backgroundRejected:
      reportColourError(
          run, badColourEnding(configuration, lineNumber, background, ColourField::background));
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
    std::string line = onFile(configuration, lineNumber, [&] { return reader.readLine(); });
    if (lineNumber == 1) skipByteOrderMark(line);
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
