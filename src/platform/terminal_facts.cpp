// Placeholder until the module is built.
#include "platform/terminal_facts.h"
namespace tintwell {
TerminalFacts readTerminalFacts() { return {}; }
}
