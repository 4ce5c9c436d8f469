#include "control/configuration_loop.h"

#include <string>

#include "config/configuration.h"
#include "control/program.h"
#include "control/run.h"
#include "convert/converter.h"
#include "convert/line_reader.h"
#include "convert/probe.h"
#include "screens/alerts.h"

namespace tintwell {
namespace {

void convertEntry(Run& run) {
  switch (convertBulletin(run.entry, run.files, run.console)) {
    case ConversionOutcome::converted:
      return;
    case ConversionOutcome::colourRejected:
      reportColourError(run);
    case ConversionOutcome::sourceMissing:
      reportMissingFile(run);
  }
}

}  // namespace

void processConfiguration(Run& run) {
  // Nothing has been read yet, so the alert names an empty bulletin.
  if (!probeFile(run.files, configurationFileName)) reportMissingFile(run);
  // The configuration stays open while its entries are converted.
  LineReader reader(run.files);
  reader.open(configurationFileName);
  while (!reader.atEnd()) {
    std::string line = reader.readLine();
    if (isSkippedLine(line)) continue;
    splitEntryLine(line, run.entry);
    convertEntry(run);
    // An entry without a background must not inherit the one before it.
    run.entry.background.clear();
  }
  reader.close();
}

void reportMissingFile(Run& run) {
  run.exitStatus = exitAlert;
  showMissingFileAlert(run.console, run.tones, run.entry.sourcePath);
  finishRun(run);
}

void reportColourError(Run& run) {
  run.exitStatus = exitAlert;
  showColourAlert(run.console, run.tones, run.pacing);
  finishRun(run);
}

}  // namespace tintwell
