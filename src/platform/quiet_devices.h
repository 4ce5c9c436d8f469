// SPDX-License-Identifier: MIT
#pragma once

#include "core/display.h"
#include "core/tone_output.h"

namespace tintwell {

// A display that shows nothing, for a run that draws no screen.
class NoDisplay : public Display {
 public:
  void setColourMode(bool) override {}
  void show(const CellGrid&) override {}
  void bell() override {}
  bool showsPicture() const override { return false; }
};

// A speaker that is never heard.
class NoToneOutput : public ToneOutput {
 public:
  void queue(std::uint16_t, std::uint16_t) override {}
  void silence() override {}
};

}  // namespace tintwell
