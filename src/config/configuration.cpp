// Placeholder until the module is built.
#include "config/configuration.h"
namespace tintwell {
void splitEntryLine(std::string_view, BulletinEntry&) {}
void processConfiguration(Run&) {}
}
