// SPDX-License-Identifier: MIT
#pragma once

#include "core/error_code.h"

namespace tintwell {

class TextConsole;
class TonePlayer;

// Clears the screen and shows "Error Encountered!" with the code's number.
void showErrorScreen(TextConsole& console, ErrorCode code);
// Every tone pair from 10 to 40, where the siren takes every fourth.
void playErrorSweep(TonePlayer& tones);

}  // namespace tintwell
