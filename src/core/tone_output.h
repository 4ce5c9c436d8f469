// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tintwell {

// The speaker. Tones play one after the other, back to back, in the order queued;
// when the last one has played the speaker falls silent until the next is queued.
class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  // A tone at 1193182 / divisor Hz lasting `steps` player steps of 2048 / 1193182 s.
  // Divisor 18 is the silent tone: it keeps its length but is not heard.
  virtual void queue(std::uint16_t divisor, std::uint16_t steps) = 0;
  // Stops the tone playing and forgets the queued ones.
  virtual void silence() = 0;
};

}  // namespace tintwell
