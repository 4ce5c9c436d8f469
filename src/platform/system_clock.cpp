// Placeholder until the module is built.
#include "platform/system_clock.h"
namespace tintwell {
double SystemClock::monotonicSeconds() { return 0; }
double SystemClock::secondsSinceMidnight() { return 0; }
void SystemClock::sleepUntil(double) {}
}
