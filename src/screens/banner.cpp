// Placeholder until the module is built.
#include "screens/banner.h"
namespace tintwell {
const std::array<std::string_view, 6> bannerArtwork{};
void showBanner(Run&) {}
}
