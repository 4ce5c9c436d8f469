// Placeholder until the module is built.
#include "console/display_mode.h"
namespace tintwell {
DisplayMode detectDisplayMode(const TerminalFacts&) { return DisplayMode::colour; }
}
