// Placeholder until the module is built.
#include "console/tone_player.h"
namespace tintwell {
TonePlayer::TonePlayer(Clock& c, ToneOutput& o, TextConsole& t) : clock_(c), output_(o), console_(t) {}
void TonePlayer::playTone(std::int16_t, float) {}
void soundSiren(TonePlayer&) {}
}
