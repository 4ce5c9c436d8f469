// Placeholder until the module is built.
#include "platform/tty_keyboard.h"
namespace tintwell {
TtyKeyboard::TtyKeyboard(int inputFd) : inputFd_(inputFd) {}
std::uint64_t TtyKeyboard::keysWaiting() { return 0; }
}
