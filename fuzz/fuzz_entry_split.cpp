// SPDX-License-Identifier: MIT
// Any bytes as one configuration line: split into the entry's fields, then the
// foreground and background through the colour mapping, as a converted entry would.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "config/colours.h"
#include "config/configuration.h"

namespace {

using tintwell::BulletinEntry;

void check(bool condition) {
  if (!condition) std::abort();
}

std::string_view stripSpaces(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The split written out plainly; nothing when the line has too few fields.
std::optional<BulletinEntry> expectedSplit(std::string_view line) {
  std::size_t p = line.find(' ');
  if (p == std::string_view::npos) return std::nullopt;
  std::string_view remainder = stripSpaces(line.substr(p + 1));
  std::size_t q = remainder.find(' ');
  if (q == std::string_view::npos) return std::nullopt;
  BulletinEntry entry;
  entry.sourcePath = line.substr(0, p);
  entry.outputPath = remainder.substr(0, q);
  std::string_view colours = remainder.substr(q + 1);
  // The options: every field from the first after the foreground's that begins
  // with "-".
  std::size_t fieldStart = colours.find_first_not_of(' ');
  bool foregroundSeen = false;
  while (fieldStart != std::string_view::npos) {
    const std::size_t fieldEnd = std::min(colours.find(' ', fieldStart), colours.size());
    if (foregroundSeen && colours[fieldStart] == '-') {
      for (std::size_t at = fieldStart; at != std::string_view::npos;) {
        const std::size_t end = std::min(colours.find(' ', at), colours.size());
        entry.optionFields.emplace_back(colours.substr(at, end - at));
        at = colours.find_first_not_of(' ', end);
      }
      colours = colours.substr(0, colours.find_last_not_of(' ', fieldStart - 1) + 1);
      break;
    }
    foregroundSeen = true;
    fieldStart = colours.find_first_not_of(' ', fieldEnd);
  }
  std::size_t k = colours.find(' ');
  if (k == std::string_view::npos || k < 2) {
    entry.foreground = colours;
  } else {
    entry.foreground = colours.substr(0, k);
    entry.background = colours.substr(k + 1);
  }
  return entry;
}

void checkFields(const BulletinEntry& entry, const BulletinEntry& expected) {
  check(entry.sourcePath == expected.sourcePath);
  check(entry.outputPath == expected.outputPath);
  check(entry.foreground == expected.foreground);
  check(entry.background == expected.background);
  check(entry.optionFields == expected.optionFields);
  if (!entry.optionFields.empty()) check(entry.optionFields.front().front() == '-');
  check(entry.sourcePath.find(' ') == std::string::npos);
  check(!entry.outputPath.empty() && entry.outputPath.find(' ') == std::string::npos);
  check(!entry.foreground.empty());
  if (!entry.background.empty()) check(entry.background.back() != ' ');
}

// The colours of a split entry, as the converter asks for them.
void mapColours(const BulletinEntry& entry) {
  const std::optional<std::string> sequence = tintwell::foregroundSequence(entry.foreground);
  if (!sequence) {
    check(tintwell::linePrefix(entry.foreground, entry.background) == std::nullopt);
    return;
  }
  check(sequence->back() == 'm');
  const std::optional<std::string> prefix =
      tintwell::linePrefix(entry.foreground, entry.background);
  if (entry.background.empty()) {
    check(prefix == sequence);
    return;
  }
  if (!prefix) {
    check(sequence->size() < 3);
    return;
  }
  const std::string code = tintwell::backgroundCode(entry.background);
  check(sequence->size() >= 3);
  check(prefix->size() == sequence->size() - 1 + code.size());
  check(prefix->compare(0, 2, *sequence, 0, 2) == 0);
  // The code looked up again is itself, so every line gets the same prefix.
  check(tintwell::backgroundCode(code) == code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(bytes), size);
  std::optional<BulletinEntry> expected = expectedSplit(line);
  std::optional<BulletinEntry> entry = tintwell::splitEntryLine(line);
  check(entry.has_value() == expected.has_value());
  if (!entry) return 0;
  checkFields(*entry, *expected);
  mapColours(*entry);
  return 0;
}
