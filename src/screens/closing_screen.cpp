// Placeholder until the module is built.
#include "screens/closing_screen.h"
#include "control/program.h"
namespace tintwell {
void showClosingScreen(Run& run) { endProgram(run); }
}
