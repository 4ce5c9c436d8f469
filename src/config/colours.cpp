// SPDX-License-Identifier: MIT
#include "config/colours.h"

#include <utility>

#include "config/configuration.h"

namespace tintwell {
namespace {

// The bytes of the foreground sequence that come before the background code, and
// the bytes it replaces: ESC "[" is kept, the reset parameter "0" gives way.
constexpr std::size_t keptHeadLength = 2;
constexpr std::size_t replacedHeadLength = 3;

// Only ASCII letters change, whatever the locale; other bytes come back as they are.
char lowerCase(char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerCase(a[i]) != lowerCase(b[i])) return false;
  return true;
}

// One byte changed, added or dropped turns `a` into `b`.
bool oneLetterOff(std::string_view a, std::string_view b) {
  // With the shorter text in `a`, a dropped letter is handled as an added one.
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  std::size_t head = 0;
  while (head < a.size() && a[head] == b[head]) ++head;
  // The texts must differ: for equal ones head would be the full size and substr(head + 1) would
  // throw. closestName's first pass returns such matches before calling this.
  if (a.size() == b.size()) return a.substr(head + 1) == b.substr(head + 1);
  // For "yelow" and "yellow" head stops at 3, and "ow" is left on both sides once the extra "l" is
  // skipped.
  return a.substr(head) == b.substr(head + 1);
}

std::string lowerCased(std::string_view text) {
  std::string lower(text);
  for (char& byte : lower) byte = lowerCase(byte);
  return lower;
}

// The names are all lower case: a name in other case, then one a letter off (in any
// case), in table order.
template <class Table>
std::optional<std::string_view> closestName(std::string_view written, const Table& table) {
  // This pass covers the whole table before any near match is tried. Otherwise "BRED" would be
  // answered with "red", which comes earlier and is one letter off.
  for (const auto& colour : table)
    if (equalIgnoringCase(written, colour.name)) return colour.name;
  const std::string lower = lowerCased(written);
  for (const auto& colour : table)
    if (oneLetterOff(lower, colour.name)) return colour.name;
  return std::nullopt;
}

}  // namespace

// Names must match in exact case here, so "Red" fails and is left to suggestColourName. A
// background of spaces only fails too.
bool passesBackgroundCheck(std::string_view background) {
  const std::string_view text = stripSpaces(background);
  for (const BackgroundColour& colour : backgroundTable)
    if (text == colour.name) return true;
  return !text.empty() && text.find_first_not_of("0123456789;") == std::string::npos;
}

// The result views a name in the static table, so it stays valid after `written` is gone.
std::optional<std::string_view> suggestColourName(std::string_view written, ColourField field) {
  const std::string_view text = stripSpaces(written);
  if (field == ColourField::background) return closestName(text, backgroundTable);
  return closestName(text, foregroundTable);
}

// Names are matched exactly, with no spaces stripped. When the text is its own sequence the result
// views the caller's bytes and must not outlive them; foregroundSequence gives a copy.
std::optional<std::string_view> foregroundSequenceIn(std::string_view foreground) {
  for (const ForegroundColour& colour : foregroundTable)
    if (foreground == colour.name) return colour.sequence;
  if (foreground.empty() || foreground.back() != 'm') return std::nullopt;
  return foreground;
}

std::optional<std::string> foregroundSequence(std::string_view foreground) {
  const std::optional<std::string_view> sequence = foregroundSequenceIn(foreground);
  if (!sequence) return std::nullopt;
  return std::string(*sequence);
}

// Text that is no name comes back unchecked; passesBackgroundCheck is what tells whether it can
// serve as a code.
std::string backgroundCode(std::string_view background) {
  const std::string_view text = stripSpaces(background);
  for (const BackgroundColour& colour : backgroundTable)
    if (text == colour.name) return std::string(colour.code);
  return std::string(text);
}

// ESC "[0;31m" with "44" becomes ESC "[44;31m". The third byte is replaced by its position,
// whatever it is, and the background is inserted as given, so names must already have been turned
// into codes.
std::optional<std::string> combinedSequence(std::string_view sequence,
                                            std::string_view background) {
  if (sequence.size() < replacedHeadLength) return std::nullopt;
  std::string combined(sequence.substr(0, keptHeadLength));
  combined += background;
  combined += sequence.substr(replacedHeadLength);
  return combined;
}

std::optional<std::string> linePrefix(std::string_view foreground, std::string_view background) {
  const std::optional<std::string_view> sequence = foregroundSequenceIn(foreground);
  if (!sequence) return std::nullopt;
  if (background.empty()) return std::string(*sequence);
  return combinedSequence(*sequence, backgroundCode(background));
}

// These conditions mirror the ways linePrefix can return nothing, including combinedSequence's
// length test; a change to one needs the same change in the other.
bool hasLinePrefix(std::string_view foreground, std::string_view background) {
  const std::optional<std::string_view> sequence = foregroundSequenceIn(foreground);
  return sequence && (background.empty() || sequence->size() >= replacedHeadLength);
}

}  // namespace tintwell
