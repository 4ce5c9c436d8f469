// SPDX-License-Identifier: MIT
#include "console/pacing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "console/text_console.h"
#include "support/fake_platform.h"

namespace tintwell {
namespace {

using testing::FakeDisplay;
using testing::ScriptedKeyboard;
using testing::VirtualClock;

struct PacingRig {
  explicit PacingRig(double timeOfDay = 12 * 3600.0) : clock(timeOfDay) {}
  VirtualClock clock;
  ScriptedKeyboard keyboard{clock};
  FakeDisplay display;
  TextConsole console{display};
  Pacing pacing{clock, keyboard, console};
};

TEST(PacingClock, ReadsTheTimeOfDayAndWrapsAtMidnight) {
  PacingRig rig(86399.5);
  EXPECT_FLOAT_EQ(rig.pacing.clockSeconds(), 86399.5f);
  rig.clock.advance(0.75);
  EXPECT_NEAR(rig.pacing.clockSeconds(), 0.25f, 0.01f);
}

TEST(PacingPause, LastsATenthWithoutSpinning) {
  // Midday, late in the day where a float reading moves in 1/128 s, and a start
  // just before midnight, where the pause ends at the wrap.
  struct Case {
    double timeOfDay;
    double shortest;
    double longest;
  };
  const Case cases[] = {
      {12 * 3600.0, 0.1, 0.102},
      {86000.3, 0.1, 0.11},
      {86399.97, 0.0, 0.031},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeOfDay);
    PacingRig rig(c.timeOfDay);
    rig.pacing.pauseTenth();
    EXPECT_GE(rig.clock.elapsed(), c.shortest);
    EXPECT_LE(rig.clock.elapsed(), c.longest);
    EXPECT_LE(rig.clock.sleeps, 10);
  }
}

TEST(PacingWait, TimeoutIsEighteenTicksASecondPlusAFifthRounded) {
  struct Case {
    std::int32_t seconds;
    std::int64_t ticks;
  };
  const Case cases[] = {{1, 18}, {2, 36}, {3, 55}, {4, 73}, {5, 91}, {0, 0}, {-3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(waitTicks(c.seconds), c.ticks);
    PacingRig rig;
    rig.pacing.waitSecondsOrKey(c.seconds);
    EXPECT_NEAR(rig.clock.elapsed(), static_cast<double>(c.ticks) * clockTickSeconds, 1e-9);
  }
}

TEST(PacingWait, OnlyAKeyPressedDuringTheWaitEndsIt) {
  const double full = 55 * clockTickSeconds;
  struct Case {
    const char* name;
    std::vector<double> presses;
    double endsBy;
  };
  const Case cases[] = {
      {"no key", {}, full},
      {"key waiting before the wait", {0.0}, full},
      {"key during the wait", {1.2}, 1.2 + keyPollSeconds},
      {"key waiting, then another", {0.0, 2.0}, 2.0 + keyPollSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PacingRig rig;
    for (double at : c.presses) rig.keyboard.pressAt(at);
    rig.pacing.waitSecondsOrKey(3);
    EXPECT_NEAR(rig.clock.elapsed(), c.endsBy, 1e-6);
    // The key stays where it was: nothing is read.
    EXPECT_EQ(rig.keyboard.keysWaiting(), c.presses.size());
  }
}

// A keyboard whose waiting keys someone else takes during the wait.
class DrainedKeyboard : public Keyboard {
 public:
  explicit DrainedKeyboard(VirtualClock& clock) : clock_(clock) {}
  std::uint64_t keysWaiting() override {
    if (clock_.elapsed() < 0.5) return 2;  // two keys waiting at the start
    if (clock_.elapsed() < 1.0) return 0;  // read by another program
    return 1;                              // a new key
  }

 private:
  VirtualClock& clock_;
};

TEST(PacingWait, AKeyAfterTheBufferWasEmptiedStillEndsIt) {
  VirtualClock clock;
  DrainedKeyboard keyboard(clock);
  FakeDisplay display;
  TextConsole console(display);
  Pacing pacing(clock, keyboard, console);
  pacing.waitSecondsOrKey(3);
  EXPECT_NEAR(clock.elapsed(), 1.0, keyPollSeconds + 1e-6);
}

}  // namespace
}  // namespace tintwell
