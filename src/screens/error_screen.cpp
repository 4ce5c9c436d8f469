// SPDX-License-Identifier: MIT
#include "screens/error_screen.h"

#include <cstdint>

#include "console/text_console.h"
#include "console/tone_player.h"

namespace tintwell {

// Shows an error's number on a cleared screen and, separately, plays 31 tone pairs in a row.
// Neither function calls the other, so the caller decides their order.
void showErrorScreen(TextConsole& console, ErrorCode code) {
  console.clearScreen();
  console.locate(6, 6);
  console.printLine("Error Encountered!");
  console.locate(8, 7);
  console.printText("Error Number ");
  console.printIntegerLine(static_cast<std::int16_t>(toInt(code)));
}

void playErrorSweep(TonePlayer& tones) {
  for (int i = 10; i <= 40; ++i) playTonePair(tones, i);
}

}  // namespace tintwell
