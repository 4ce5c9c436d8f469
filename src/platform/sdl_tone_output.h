// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "core/tone_output.h"

namespace tintwell {

inline constexpr double soundSecondsToClose = 0.5;

// Square waves through SDL2's audio, loaded and opened on a thread of its own at the
// first tone, so the program never waits for the sound system and a run without
// tones never loads it. Without the library, a usable device or a thread the tones
// are simply not heard. Each run of tones begins after a short lead of silence.
// While the library may run, stdout and stderr point at /dev/null (the program
// writes its own output through descriptors of its own). The sound system gets a
// short time to shut down; one that does not answer is left behind.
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

  // Stops the sound, waiting for the sound system until `secondsToWait` after now,
  // or after the terminating signal if one has arrived. False when it had not shut
  // down by then: its thread is left running in it, and the process should end
  // without waiting for it (see endProcess). No tone is heard after this.
  bool close(double secondsToWait = soundSecondsToClose);

 private:
  struct Device;
  std::unique_ptr<Device> device_;
  bool leftBehind_ = false;
};

}  // namespace tintwell
