// SPDX-License-Identifier: MIT
#include "platform/skipping_clock.h"

#include <gtest/gtest.h>

#include "control/program.h"
#include "control/run.h"
#include "platform/quiet_devices.h"
#include "support/fake_platform.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::VirtualClock;

TEST(SkippingClockTest, EverySleepJumpsToItsDeadlineWithoutTheRealClockMoving) {
  VirtualClock real(86400.0 - 1.0);  // a second before midnight
  SkippingClock clock(real);
  const double start = clock.monotonicSeconds();
  clock.sleepUntil(start + 2.5);
  clock.sleepUntil(start + 1.0);  // a deadline already past changes nothing
  EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), start + 2.5);
  EXPECT_NEAR(clock.secondsSinceMidnight(), 1.5, 1e-9);  // the time of day wraps at midnight
  EXPECT_EQ(real.elapsed(), 0.0);
}

TEST(SkippingClockTest, ATerminatingSignalStillEndsTheRunAtASleep) {
  VirtualClock real;
  real.interruptAt(0.0, 15);
  SkippingClock clock(real);
  EXPECT_THROW(clock.sleepUntil(clock.monotonicSeconds() + 1.0), ProgramInterrupted);
}

// A whole run whose configuration is missing: the alert's siren, its screens and the
// closing screen's waits all pass without a moment of real time.
TEST(SkippingClockTest, AWholeRunTakesNoTimeYetDrawsItsScreens) {
  testing::MemoryFileSystem files;
  testing::FakeDisplay display;
  VirtualClock real;
  SkippingClock clock(real);
  testing::ScriptedKeyboard keyboard(real);
  NoToneOutput tones;
  Platform platform{display, keyboard, clock, tones, files, {}};
  runProgram(platform);
  EXPECT_EQ(real.elapsed(), 0.0);
  EXPECT_GT(clock.monotonicSeconds() - real.monotonicSeconds(), 3.0);
  EXPECT_GT(display.showCount, 20);  // every frame of the sliding credit line
}

}  // namespace
}  // namespace tintwell
