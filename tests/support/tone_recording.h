// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace tintwell::testing {

// What the sound device was handed, as SDL's file-writing audio driver records it:
// mono, signed 16-bit samples in the machine's byte order, 48,000 a second.
inline constexpr int recordingSampleRate = 48000;

using Samples = std::span<const std::int16_t>;

std::vector<std::int16_t> readRecording(const std::filesystem::path& file);

// Where a gapless run of tones ends after `steps` player steps of 2048 timer
// counts (at 1,193,182 counts a second), in samples from the run's start,
// rounded down.
std::size_t samplesForPlayerSteps(std::uint64_t steps);

// The first sample that is not silent, or the size when all are.
std::size_t firstSound(Samples samples);

// The pitch of a square wave from its first and last sign change; 0 when it
// changes sign fewer than twice.
double measuredHertz(Samples samples);

// The longest run of silent samples.
std::size_t longestSilence(Samples samples);

}  // namespace tintwell::testing
