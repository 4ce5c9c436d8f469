// Placeholder until the module is built.
#include "console/pacing.h"
namespace tintwell {
Pacing::Pacing(Clock& c, Keyboard& k, TextConsole& t) : clock_(c), keyboard_(k), console_(t) {}
float Pacing::clockSeconds() { return 0; }
void Pacing::pauseTenth() {}
void Pacing::waitSecondsOrKey(std::int32_t) {}
}
