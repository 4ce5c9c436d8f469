// SPDX-License-Identifier: MIT
#include "screens/alerts.h"

#include <string>

#include "console/pacing.h"
#include "console/text_console.h"
#include "console/tone_player.h"

namespace tintwell {
namespace {

constexpr std::string_view missingFileLead = "Error Condition: No blt named ";
constexpr std::string_view missingFileTail = " found!";
// The advice and the colour message name the configuration (tintwell.cfg, or the
// file of --config) between their two parts.
constexpr std::string_view missingFileAdviceLead = "Check ";
constexpr std::string_view missingFileAdviceTail = " for correct bulletin name and location";
constexpr std::string_view colourErrorLead = "Color error has occurred: check your ";
constexpr std::string_view colourErrorTail = " color choices!";

std::string joined(std::string_view lead, std::string_view name, std::string_view tail) {
  std::string text(lead);
  (text += name) += tail;
  return text;
}

}  // namespace

void soundSiren(TonePlayer& tones) {
  for (int i = 10; i <= 40; i += 4) playTonePair(tones, i);
}

void showMissingFileAlert(TextConsole& console, TonePlayer& tones, std::string_view missingPath,
                          std::string_view configuration) {
  // Three items, each placed on its own by the console's fit rule.
  console.locate(8, 17);
  console.printText(missingFileLead);
  console.printText(missingPath);
  console.printLine(missingFileTail);
  console.locate(11, 11);
  console.printLine(joined(missingFileAdviceLead, configuration, missingFileAdviceTail));
  soundSiren(tones);
}

void showColourAlert(TextConsole& console, TonePlayer& tones, Pacing& pacing,
                     std::string_view configuration) {
  soundSiren(tones);
  console.locate(12, 4);
  console.printLine(joined(colourErrorLead, configuration, colourErrorTail));
  pacing.waitSecondsOrKey(3);
}

}  // namespace tintwell
