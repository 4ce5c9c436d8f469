// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/cell_grid.h"
#include "core/clock.h"
#include "core/display.h"
#include "core/keyboard.h"
#include "core/run_error.h"
#include "core/tone_output.h"

namespace tintwell::testing {

// Keeps the last picture shown.
class FakeDisplay : public Display {
 public:
  void setColourMode(bool useColour) override { colour = useColour; }
  void show(const CellGrid& cells) override {
    shown = cells;
    ++showCount;
  }
  void bell() override { ++bells; }

  bool colour = true;
  CellGrid shown{};
  int showCount = 0;
  int bells = 0;
};

// A clock that advances only when the program sleeps, so a whole run with every
// wait takes no real time.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double startTimeOfDay = 12 * 3600.0) : dayStart_(startTimeOfDay) {}

  double monotonicSeconds() override { return now_; }
  double secondsSinceMidnight() override {
    return std::fmod(dayStart_ + (now_ - origin_), 86400.0);
  }
  void sleepUntil(double deadline) override {
    if (interruptAt_ && deadline >= *interruptAt_) {
      now_ = std::max(now_, *interruptAt_);
      throw ProgramInterrupted{interruptSignal_};
    }
    if (deadline > now_) now_ = deadline;
    ++sleeps;
  }

  // Seconds since the clock was made.
  double elapsed() const { return now_ - origin_; }
  void advance(double seconds) { now_ += seconds; }
  // A terminating signal arrives at this elapsed time (during the first sleep that reaches it).
  void interruptAt(double elapsedSeconds, int signalNumber) {
    interruptAt_ = origin_ + elapsedSeconds;
    interruptSignal_ = signalNumber;
  }

  int sleeps = 0;

 private:
  static constexpr double origin_ = 1000.0;
  double now_ = origin_;
  double dayStart_;
  std::optional<double> interruptAt_;
  int interruptSignal_ = 0;
};

// Key presses at given elapsed times of a VirtualClock; none is ever taken away.
class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(VirtualClock& clock) : clock_(clock) {}
  void pressAt(double elapsedSeconds) { presses_.push_back(elapsedSeconds); }
  std::uint64_t keysWaiting() override {
    std::uint64_t count = 0;
    for (double t : presses_)
      if (t <= clock_.elapsed()) ++count;
    return count;
  }

 private:
  VirtualClock& clock_;
  std::vector<double> presses_;
};

// Records every tone handed to the speaker with the virtual time it was queued at.
class RecordingToneOutput : public ToneOutput {
 public:
  struct Event {
    double at;  // elapsed seconds
    std::uint16_t divisor;
    std::uint16_t steps;
    bool silence;
  };
  explicit RecordingToneOutput(VirtualClock& clock) : clock_(clock) {}
  void queue(std::uint16_t divisor, std::uint16_t steps) override {
    events.push_back({clock_.elapsed(), divisor, steps, false});
  }
  void silence() override { events.push_back({clock_.elapsed(), 0, 0, true}); }

  std::vector<Event> events;

 private:
  VirtualClock& clock_;
};

}  // namespace tintwell::testing
