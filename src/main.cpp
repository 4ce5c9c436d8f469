#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>

#include "control/program.h"
#include "control/run.h"
#include "platform/posix_file_system.h"
#include "platform/sdl_tone_output.h"
#include "platform/signals.h"
#include "platform/system_clock.h"
#include "platform/terminal_display.h"
#include "platform/terminal_facts.h"
#include "platform/tty_keyboard.h"

namespace {

int runOnThisMachine() {
  using namespace tintwell;
  SignalWatch signals;
  TerminalDisplay display(STDIN_FILENO, STDOUT_FILENO, terminalPlacesCursor());
  TtyKeyboard keyboard(STDIN_FILENO);
  SystemClock clock;
  SdlToneOutput toneOutput;
  PosixFileSystem fileSystem;
  Platform platform{display, keyboard, clock, toneOutput, fileSystem, readTerminalFacts()};
  int status = runProgram(platform);
  display.finish();
  return status;
}

}  // namespace

// Arguments are ignored, but for --version.
int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("tintwell %s\n", TINTWELL_VERSION);
    return 0;
  }
  try {
    return runOnThisMachine();
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "tintwell: internal fault: %s\n", fault.what());
  } catch (...) {
    std::fprintf(stderr, "tintwell: internal fault\n");
  }
  return tintwell::exitInternalFault;
}
