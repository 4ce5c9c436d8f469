// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "console/pacing.h"
#include "console/text_console.h"
#include "console/tone_player.h"
#include "support/fake_platform.h"

namespace tintwell {
namespace {

using testing::FakeDisplay;
using testing::RecordingToneOutput;
using testing::ScriptedKeyboard;
using testing::VirtualClock;

// Notes what the display showed when the program first went to sleep.
class WatchingClock : public VirtualClock {
 public:
  explicit WatchingClock(const FakeDisplay& display) : display_(display) {}
  void sleepUntil(double deadline) override {
    // The character is read before the base class moves time on, and the empty optional lets only
    // the first sleep record it, so a picture shown later in the same wait cannot hide a missing
    // one.
    if (!firstSleepSaw) firstSleepSaw = display_.shown[cellIndex(1, 1)].character;
    VirtualClock::sleepUntil(deadline);
  }
  // Stays empty if the call never slept, and an empty optional is not equal to 'W', so a case that
  // does not wait fails too.
  std::optional<std::uint8_t> firstSleepSaw;

 private:
  const FakeDisplay& display_;
};

TEST(ShownBeforeWaits, EveryWaitFirstBringsTheScreenUpToDate) {
  struct Case {
    const char* name;
    std::function<void(Pacing&, TonePlayer&)> wait;
  };
  const Case cases[] = {
      {"pause", [](Pacing& pacing, TonePlayer&) { pacing.pauseTenth(); }},
      {"wait", [](Pacing& pacing, TonePlayer&) { pacing.waitSecondsOrKey(1); }},
      {"tone",
       [](Pacing&, TonePlayer& tones) {
         // Sounds at once without sleeping, so it cannot serve as the case alone; it only gives
         // the next call 13 steps of tone to wait behind.
         tones.playTone(1000, 0.4f);
         tones.playTone(200, 0.5f);  // waits for the first
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDisplay display;
    // Keeps a reference to the display, which is therefore declared first and outlives it.
    WatchingClock clock(display);
    ScriptedKeyboard keyboard(clock);
    RecordingToneOutput output(clock);
    TextConsole console(display);
    Pacing pacing(clock, keyboard, console);
    TonePlayer tones(clock, output, console);
    // Lands in row 1, column 1, the cell the clock reads. Nothing here calls present(), so the
    // letter can reach the display only through the wait itself.
    console.printText("W");
    c.wait(pacing, tones);
    EXPECT_EQ(clock.firstSleepSaw, std::optional<std::uint8_t>('W'));
  }
}

}  // namespace
}  // namespace tintwell
