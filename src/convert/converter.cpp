// Placeholder until the module is built.
#include "convert/converter.h"
namespace tintwell {
void convertBulletin(Run&) {}
}
