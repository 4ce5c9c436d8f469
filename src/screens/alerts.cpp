// SPDX-License-Identifier: MIT
#include "screens/alerts.h"

#include "console/pacing.h"
#include "console/text_console.h"
#include "console/tone_player.h"

namespace tintwell {
namespace {

constexpr std::string_view missingFileLead = "Error Condition: No blt named ";
constexpr std::string_view missingFileTail = " found!";
constexpr std::string_view missingFileAdvice =
    "Check tintwell.cfg for correct bulletin name and location";
constexpr std::string_view colourErrorMessage =
    "Color error has occurred: check your tintwell.cfg color choices!";

}  // namespace

void soundSiren(TonePlayer& tones) {
  for (int i = 10; i <= 40; i += 4) playTonePair(tones, i);
}

void showMissingFileAlert(TextConsole& console, TonePlayer& tones, std::string_view sourcePath) {
  // Three items, each placed on its own by the console's fit rule.
  console.locate(8, 17);
  console.printText(missingFileLead);
  console.printText(sourcePath);
  console.printLine(missingFileTail);
  console.locate(11, 11);
  console.printLine(missingFileAdvice);
  soundSiren(tones);
}

void showColourAlert(TextConsole& console, TonePlayer& tones, Pacing& pacing) {
  soundSiren(tones);
  console.locate(12, 4);
  console.printLine(colourErrorMessage);
  pacing.waitSecondsOrKey(3);
}

}  // namespace tintwell
