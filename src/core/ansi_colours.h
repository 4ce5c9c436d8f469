// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace tintwell {

// The ANSI colour (0-7: black, red, green, yellow, blue, magenta, cyan, white) of
// each CGA colour 0-7 (black, blue, green, cyan, red, magenta, brown, light grey).
// The two orders differ only by swapping blue with red and cyan with brown, so the
// table also gives the CGA colour of each ANSI one.
inline constexpr std::array<std::uint8_t, 8> ansiOfCga = {0, 4, 2, 6, 1, 5, 3, 7};

inline constexpr std::uint8_t cgaOfAnsi(int ansi) {
  return ansiOfCga[static_cast<std::size_t>(ansi)];
}

}  // namespace tintwell
