// Placeholder until the module is built.
#include "screens/alerts.h"
#include "screens/closing_screen.h"
namespace tintwell {
void reportMissingFile(Run& run) { showClosingScreen(run); }
void reportColourError(Run& run) { showClosingScreen(run); }
}
