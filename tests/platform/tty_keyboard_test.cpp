// SPDX-License-Identifier: MIT
#include "platform/tty_keyboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace tintwell {
namespace {

// A fresh pseudo-terminal in non-canonical mode without echo, as the terminal
// display leaves the real one; never the terminal the tests run in.
struct PseudoTerminal {
  PseudoTerminal() {
    controller = posix_openpt(O_RDWR | O_NOCTTY);
    if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0) return;
    terminal = open(ptsname(controller), O_RDWR | O_NOCTTY);
    termios modes{};
    tcgetattr(terminal, &modes);
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    tcsetattr(terminal, TCSANOW, &modes);
  }
  ~PseudoTerminal() {
    if (terminal >= 0) close(terminal);
    if (controller >= 0) close(controller);
  }
  // Types bytes and waits until the terminal has them in its input queue.
  void type(const char* bytes, std::size_t count) {
    ASSERT_EQ(write(controller, bytes, count), static_cast<ssize_t>(count));
    pollfd input{terminal, POLLIN, 0};
    ASSERT_EQ(poll(&input, 1, 2000), 1);
  }
  int controller = -1;
  int terminal = -1;
};

TEST(TtyKeyboard, CountsTheBytesWaitingWithoutTakingThem) {
  PseudoTerminal pty;
  ASSERT_GE(pty.terminal, 0);
  TtyKeyboard keyboard(pty.terminal);
  EXPECT_EQ(keyboard.keysWaiting(), 0u);
  pty.type("a", 1);
  EXPECT_EQ(keyboard.keysWaiting(), 1u);
  pty.type("\x1b[A", 3);  // an arrow key is three bytes
  for (int i = 0; i < 100 && keyboard.keysWaiting() < 4; ++i) usleep(1000);
  EXPECT_EQ(keyboard.keysWaiting(), 4u);
  EXPECT_EQ(keyboard.keysWaiting(), 4u);  // looking takes nothing
}

TEST(TtyKeyboard, InputThatIsNotATerminalHasNoKeys) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], "abc", 3), 3);
  TtyKeyboard keyboard(ends[0]);
  EXPECT_EQ(keyboard.keysWaiting(), 0u);
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace tintwell
