// SPDX-License-Identifier: MIT
#include "control/conversion_warnings.h"

#include "core/shown_bytes.h"

namespace tintwell {
namespace {

// "(on line N)" for one, "(first on line N)" for more.
std::string placeOf(std::uint64_t count, std::uint64_t line) {
  return std::string(count == 1 ? "(on line " : "(first on line ") + std::to_string(line) + ")";
}

}  // namespace

BoardForm boardFormOf(const RunSettings& settings) {
  return {settings.utf8,      settings.wrapColumns, settings.sauce,
          settings.sauceDate, settings.codes,       settings.reset};
}

std::string conversionWarnings(std::string_view source, const BoardTally& tally) {
  const std::string lead = "tintwell: " + shownBytes(source) + ": warning: ";
  std::string out;
  if (tally.unmapped > 0)
    out += lead + std::to_string(tally.unmapped) +
           (tally.unmapped == 1 ? " character has" : " characters have") +
           " no code page 437 form " + placeOf(tally.unmapped, tally.firstUnmappedLine) +
           ", written as ?\n";
  if (tally.malformed > 0)
    out += lead + std::to_string(tally.malformed) +
           (tally.malformed == 1 ? " byte is" : " bytes are") + " not UTF-8 " +
           placeOf(tally.malformed, tally.firstMalformedLine) +
           (tally.malformed == 1 ? ", copied as it is\n" : ", copied as they are\n");
  return out;
}

}  // namespace tintwell
