// Placeholder until the module is built.
#include "convert/probe.h"
namespace tintwell {
bool probeFile(OpenFileTable&, std::string_view) { return false; }
}
