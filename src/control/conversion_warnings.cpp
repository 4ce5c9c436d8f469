// SPDX-License-Identifier: MIT
#include "control/conversion_warnings.h"

#include <cstdio>

namespace tintwell {
namespace {

// "on line N" for one, "first on line N" for more.
Diagnostic placeOf(std::uint64_t count, std::uint64_t line) {
  return count == 1 ? Diagnostic("on line ", line) : Diagnostic("first on line ", line);
}

// A character as the Unicode charts name it: U+00E9, U+1F389.
std::string codePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

}  // namespace

std::vector<Diagnostic> conversionWarnings(std::string_view source, const BoardTally& tally) {
  std::vector<Diagnostic> out;
  // Made only for a warning: most bulletins have none.
  const auto lead = [source] { return Diagnostic(source, ": warning: "); };
  if (tally.notUtf8Line > 0)
    out.emplace_back(source, ": note: not UTF-8 (line ", tally.notUtf8Line,
                     " is not), so copied byte for byte as code page 437");
  if (tally.looksLikeUtf8)
    out.emplace_back(lead(), "the text looks like UTF-8; --utf8 writes it in code page 437");
  if (tally.unmapped > 0) {
    const bool one = tally.unmapped == 1;
    out.emplace_back(lead(), tally.unmapped,
                     one ? Diagnostic(" character has") : Diagnostic(" characters have"),
                     " no code page 437 form (", placeOf(tally.unmapped, tally.firstUnmappedLine),
                     ": ", codePointName(tally.firstUnmapped), "), written as ?");
  }
  if (tally.malformed > 0) {
    const bool one = tally.malformed == 1;
    out.emplace_back(lead(), tally.malformed,
                     one ? Diagnostic(" byte is") : Diagnostic(" bytes are"), " not UTF-8 (",
                     placeOf(tally.malformed, tally.firstMalformedLine), ")",
                     one ? Diagnostic(", copied as it is") : Diagnostic(", copied as they are"));
  }
  return out;
}

}  // namespace tintwell
