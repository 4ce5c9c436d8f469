// SPDX-License-Identifier: MIT
#include "control/conversion_warnings.h"

#include "core/diagnostic.h"

namespace tintwell {
namespace {

// "(on line N)" for one, "(first on line N)" for more.
Diagnostic placeOf(std::uint64_t count, std::uint64_t line) {
  return count == 1 ? Diagnostic("(on line ", line, ")") : Diagnostic("(first on line ", line, ")");
}

}  // namespace

std::vector<Diagnostic> conversionWarnings(std::string_view source, const BoardTally& tally) {
  std::vector<Diagnostic> out;
  if (tally.unmapped > 0) {
    const Diagnostic lead(
        source, ": warning: ", tally.unmapped,
        tally.unmapped == 1 ? Diagnostic(" character has") : Diagnostic(" characters have"));
    out.emplace_back(lead, " no code page 437 form ",
                     placeOf(tally.unmapped, tally.firstUnmappedLine), ", written as ?");
  }
  if (tally.malformed > 0) {
    const bool one = tally.malformed == 1;
    const Diagnostic lead(source, ": warning: ", tally.malformed,
                          one ? Diagnostic(" byte is") : Diagnostic(" bytes are"));
    out.emplace_back(lead, " not UTF-8 ", placeOf(tally.malformed, tally.firstMalformedLine),
                     one ? Diagnostic(", copied as it is") : Diagnostic(", copied as they are"));
  }
  return out;
}

}  // namespace tintwell
