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

// A needed file is absent: names it, with advice to check the configuration, and
// sounds the siren.
void showMissingFileAlert(TextConsole& console, TonePlayer& tones, std::string_view missingPath,
                          std::string_view configuration);
// A colour failed the colour check: siren, a message naming the configuration, and a
// wait of three seconds.
void showColourAlert(TextConsole& console, TonePlayer& tones, Pacing& pacing,
                     std::string_view configuration);

}  // namespace tintwell
