#pragma once

namespace tintwell {

class Run;

// The last screen of every run; ends the run through endProgram.
[[noreturn]] void showClosingScreen(Run& run);

}  // namespace tintwell
