// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "core/tone_output.h"

namespace tintwell {

// Square waves through SDL2's audio, loaded and opened in the background at the
// first tone, so the program never waits for the sound system and a run without
// tones never loads it. Without the library or a usable device the tones are
// simply not heard. Each run of tones begins after a short lead of silence.
class SdlToneOutput : public ToneOutput {
 public:
  SdlToneOutput();
  // With the sound library taken from another file.
  explicit SdlToneOutput(const char* libraryFile);
  ~SdlToneOutput() override;
  SdlToneOutput(const SdlToneOutput&) = delete;
  SdlToneOutput& operator=(const SdlToneOutput&) = delete;

  void queue(std::uint16_t divisor, std::uint16_t steps) override;
  void silence() override;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace tintwell
