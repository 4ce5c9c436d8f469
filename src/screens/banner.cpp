// SPDX-License-Identifier: MIT
#include "screens/banner.h"

#include "console/text_console.h"

namespace tintwell {

// TINTWELL in block letters: faces of medium shade, each shape's shadow one column
// right and half a row down, in full and half blocks.
const std::array<std::string_view, 6> bannerArtwork = {
    "\xB1\xB1\xB1\xB1\xB1\xB1\xDC \xB1\xDC \xB1\xB1\xDC   \xB1\xB1\xDC "
    "\xB1\xB1\xB1\xB1\xB1\xB1\xDC \xB1\xB1\xDC   \xB1\xB1\xDC \xB1\xB1\xB1\xB1\xB1\xB1\xDC "
    "\xB1\xB1\xDC     \xB1\xB1\xDC      ",
    " \xDF\xB1\xB1\xDB\xDF\xDF \xB1\xDB \xB1\xB1\xB1\xDC  \xB1\xB1\xDB  "
    "\xDF\xB1\xB1\xDB\xDF\xDF \xB1\xB1\xDB   \xB1\xB1\xDB \xB1\xB1\xDB\xDF\xDF\xDF\xDF "
    "\xB1\xB1\xDB     \xB1\xB1\xDB      ",
    "  \xB1\xB1\xDB   \xB1\xDB \xB1\xB1\xDB\xB1\xB1\xDC\xB1\xB1\xDB   \xB1\xB1\xDB   "
    "\xB1\xB1\xDB\xB1\xB1\xDC\xB1\xB1\xDB \xB1\xB1\xB1\xB1\xDC   \xB1\xB1\xDB     "
    "\xB1\xB1\xDB      ",
    "  \xB1\xB1\xDB   \xB1\xDB \xB1\xB1\xDB \xDF\xB1\xB1\xB1\xDB   \xB1\xB1\xDB   "
    "\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xDB \xB1\xB1\xDB\xDF\xDF   \xB1\xB1\xDB     "
    "\xB1\xB1\xDB      ",
    "  \xB1\xB1\xDB   \xB1\xDB \xB1\xB1\xDB   \xB1\xB1\xDB   \xB1\xB1\xDB    "
    "\xB1\xB1\xDB\xDF\xB1\xB1\xDB\xDF \xB1\xB1\xB1\xB1\xB1\xB1\xDC "
    "\xB1\xB1\xB1\xB1\xB1\xB1\xDC \xB1\xB1\xB1\xB1\xB1\xB1\xDC  ",
    "   \xDF\xDF    \xDF  \xDF\xDF    \xDF\xDF    \xDF\xDF     \xDF\xDF  \xDF\xDF   "
    "\xDF\xDF\xDF\xDF\xDF\xDF  \xDF\xDF\xDF\xDF\xDF\xDF  \xDF\xDF\xDF\xDF\xDF\xDF  ",
};

namespace {

constexpr std::string_view blankArtworkRow =
    "                                                                ";
// Light green, light cyan and light magenta bands, two artwork rows each.
constexpr std::array<int, 6> bandForegrounds = {10, 10, 11, 11, 13, 13};
constexpr int bannerBackground = 1;
constexpr int artworkColumn = 9;

}  // namespace

void showBanner(TextConsole& console, bool colour) {
  console.clearScreen();
  for (std::size_t k = 0; k < bannerArtwork.size(); ++k) {
    if (colour) console.setColour(bandForegrounds[k], bannerBackground);
    console.locate(static_cast<int>(k) + 2, artworkColumn);
    console.printLine(bannerArtwork[k]);
  }
  console.locate(8, artworkColumn);
  console.printLine(blankArtworkRow);
}

}  // namespace tintwell
