// SPDX-License-Identifier: MIT
#include "control/conversion_warnings.h"

#include <cstdio>

#include "core/shown_bytes.h"

namespace tintwell {
namespace {

// "on line N" for one, "first on line N" for more.
std::string placeOf(std::uint64_t count, std::uint64_t line) {
  return std::string(count == 1 ? "on line " : "first on line ") + std::to_string(line);
}

// A character as the Unicode charts name it: U+00E9, U+1F389.
std::string codePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

}  // namespace

BoardForm boardFormOf(const RunSettings& settings) {
  return {settings.utf8,      settings.wrapColumns, settings.sauce,
          settings.sauceDate, settings.codes,       settings.reset};
}

std::string conversionWarnings(std::string_view source, const BoardTally& tally) {
  const std::string lead = "tintwell: " + shownBytes(source) + ": warning: ";
  std::string out;
  if (tally.notUtf8Line > 0)
    out += "tintwell: " + shownBytes(source) + ": note: not UTF-8 (line " +
           std::to_string(tally.notUtf8Line) +
           " is not), so copied byte for byte as code page 437\n";
  if (tally.looksLikeUtf8)
    out += lead + "the text looks like UTF-8; --utf8 writes it in code page 437\n";
  if (tally.unmapped > 0)
    out += lead + std::to_string(tally.unmapped) +
           (tally.unmapped == 1 ? " character has" : " characters have") +
           " no code page 437 form (" + placeOf(tally.unmapped, tally.firstUnmappedLine) + ": " +
           codePointName(tally.firstUnmapped) + "), written as ?\n";
  if (tally.malformed > 0)
    out += lead + std::to_string(tally.malformed) +
           (tally.malformed == 1 ? " byte is" : " bytes are") + " not UTF-8 (" +
           placeOf(tally.malformed, tally.firstMalformedLine) + ")" +
           (tally.malformed == 1 ? ", copied as it is\n" : ", copied as they are\n");
  return out;
}

}  // namespace tintwell
