// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace tintwell {

class TextConsole;

// The six artwork rows, 64 bytes each, and the blank row under them.
extern const std::array<std::string_view, 6> bannerArtwork;

// The artwork from row 2, in coloured bands when `colour` is on.
void showBanner(TextConsole& console, bool colour);

}  // namespace tintwell
