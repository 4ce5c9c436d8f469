// SPDX-License-Identifier: MIT
#pragma once

namespace tintwell {

class Pacing;
class TextConsole;

// The last screen of every run: the thank-you line, then the credit sliding right
// and back, a tenth of a second per step, with a wait of a second before and after.
void showClosingScreen(TextConsole& console, Pacing& pacing, bool colour);

}  // namespace tintwell
