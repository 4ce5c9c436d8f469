// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

// The bars follow the thank-you line after a wait of one second; a key typed at
// the thank-you line ends that wait within a key poll. Half a second between the
// two tells one from the other with room for a loaded machine on either side.
constexpr double keyedOrNot = 0.5;

bool barsShown(const VirtualScreen& screen) {
  return showsAt(screen, 19, 1, repeated(bar, 80));
}

// Keys typed during the closing screen end its two one-second waits; the slide
// itself is not cut. The program only watches the keys: they stay in the
// terminal's input for the shell.
TEST(KeyPress, CutsTheWaitsShortAndStaysInTheTerminalsInput) {
  for (const bool keyed : {false, true}) {
    SCOPED_TRACE(keyed ? "keys typed" : "no key");
    WorkFolder folder;
    writeOneEntry(folder);
    TerminalSession session(folder.path());
    std::string pressed;
    auto press = keepPressing(pressed, 0.15, thankYouShownOn(15));
    std::optional<double> thankYouAt, barsAt;
    session.runToEnd([&](TerminalSession& running) {
      const double now = running.secondsSinceStart();
      if (!thankYouAt && thankYouShownOn(15)(running.screen())) thankYouAt = now;
      if (thankYouAt && !barsAt && barsShown(running.screen())) barsAt = now;
      if (keyed) press(running);
    });
    ASSERT_FALSE(session.timedOut());
    ASSERT_TRUE(thankYouAt);
    ASSERT_TRUE(barsAt);

    if (keyed)
      EXPECT_LT(*barsAt - *thankYouAt, keyedOrNot);
    else
      EXPECT_GT(*barsAt - *thankYouAt, keyedOrNot);
    EXPECT_EQ(session.takePendingInput(), pressed);
    EXPECT_EQ(keyed, !pressed.empty());
    EXPECT_EQ(session.exitStatus(), 0);
    expectColourClosingBand(session.screen());
  }
}

}  // namespace
}  // namespace tintwell::e2e
