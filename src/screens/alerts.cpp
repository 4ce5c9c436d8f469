#include "screens/alerts.h"

#include <string_view>

#include "control/run.h"
#include "screens/closing_screen.h"

namespace tintwell {
namespace {

constexpr std::string_view missingFileLead = "Error Condition: No blt named ";
constexpr std::string_view missingFileTail = " found!";
constexpr std::string_view missingFileAdvice =
    "Check tintwell.cfg for correct bulletin name and location";
constexpr std::string_view colourErrorMessage =
    "Color error has occurred: check your tintwell.cfg color choices!";

}  // namespace

void reportMissingFile(Run& run) {
  run.exitStatus = exitAlert;
  TextConsole& console = run.console;
  // Three items, each placed on its own by the console's fit rule.
  console.locate(8, 17);
  console.printText(missingFileLead);
  console.printText(run.entry.sourcePath);
  console.printLine(missingFileTail);
  console.locate(11, 11);
  console.printLine(missingFileAdvice);
  soundSiren(run.tones);
  showClosingScreen(run);
}

void reportColourError(Run& run) {
  run.exitStatus = exitAlert;
  soundSiren(run.tones);
  run.console.locate(12, 4);
  run.console.printLine(colourErrorMessage);
  run.pacing.waitSecondsOrKey(3);
  showClosingScreen(run);
}

}  // namespace tintwell
