// Placeholder until the module is built.
#include "config/colours.h"
namespace tintwell {
void mapForeground(Run&) {}
void buildCombinedSequence(Run&) {}
}
