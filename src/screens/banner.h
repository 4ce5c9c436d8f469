#pragma once

#include <array>
#include <string_view>

namespace tintwell {

class Run;

// The six artwork rows, 64 bytes each, and the blank row under them.
extern const std::array<std::string_view, 6> bannerArtwork;

void showBanner(Run& run);

}  // namespace tintwell
