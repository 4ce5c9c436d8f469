#pragma once

#include <memory>

#include "core/tone_output.h"

namespace tintwell {

// Square waves through SDL2's audio, opened in the background at the first tone,
// so the program never waits for the sound system and a run without tones never
// touches it. Without a usable device the tones are simply not heard.
class SdlToneOutput : public ToneOutput {
 public:
  SdlToneOutput();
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
