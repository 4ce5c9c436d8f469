// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tintwell {

class Pacing;
class TextConsole;
class TonePlayer;

// The siren of both alerts: eight rising tone pairs, every fourth of the error
// sweep's. Returns while its last two tones still sound.
void soundSiren(TonePlayer& tones);

// A needed file is absent: names it, with advice, and sounds the siren.
void showMissingFileAlert(TextConsole& console, TonePlayer& tones, std::string_view sourcePath);
// A foreground failed the colour check: siren, message, and a wait of three seconds.
void showColourAlert(TextConsole& console, TonePlayer& tones, Pacing& pacing);

}  // namespace tintwell
