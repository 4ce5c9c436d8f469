// SPDX-License-Identifier: MIT
#include "config/configuration.h"

#include <algorithm>

namespace tintwell {
namespace {

// Only the byte 0x20 separates fields; a TAB or an LF is part of a field.
constexpr char space = ' ';
constexpr char commentMark = '~';
// A colour part is cut into foreground and background only where its first space
// stands at this 0-based index or later: a one-byte foreground takes no background.
constexpr std::size_t shortestSplitForeground = 2;
constexpr char optionMark = '-';

// Where the options of a colour part begin: at its first field after the first that
// begins with "-"; its size when it has none.
std::size_t optionsStart(std::string_view colours) {
  std::size_t at = colours.find_first_not_of(space);
  at = colours.find(space, at);
  while (at != std::string_view::npos) {
    at = colours.find_first_not_of(space, at);
    if (at == std::string_view::npos) break;
    if (colours[at] == optionMark) return at;
    at = colours.find(space, at);
  }
  return colours.size();
}

std::vector<std::string> fieldsOf(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t at = text.find_first_not_of(space);
  while (at != std::string_view::npos) {
    const std::size_t end = std::min(text.find(space, at), text.size());
    fields.emplace_back(text.substr(at, end - at));
    at = text.find_first_not_of(space, end);
  }
  return fields;
}

}  // namespace

std::string_view stripSpaces(std::string_view text) {
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool isSkippedLine(std::string_view line) {
  return line.empty() || line.front() == commentMark;
}

std::optional<BulletinEntry> splitEntryLine(std::string_view line) {
  // Made in place, every return the same object: the entry is never moved.
  std::optional<BulletinEntry> split;
  std::size_t firstSpace = line.find(space);
  if (firstSpace == std::string_view::npos) return split;
  std::string_view remainder = stripSpaces(line.substr(firstSpace + 1));
  std::size_t pathEnd = remainder.find(space);
  if (pathEnd == std::string_view::npos) return split;

  BulletinEntry& entry = split.emplace();
  entry.sourcePath.assign(line.substr(0, firstSpace));
  entry.outputPath.assign(remainder.substr(0, pathEnd));
  std::string_view colours = remainder.substr(pathEnd + 1);
  const std::size_t options = optionsStart(colours);
  entry.optionFields = fieldsOf(colours.substr(options));
  colours = colours.substr(0, colours.find_last_not_of(space, options - 1) + 1);
  std::size_t foregroundEnd = colours.find(space);
  if (foregroundEnd == std::string_view::npos || foregroundEnd < shortestSplitForeground) {
    entry.foreground.assign(colours);
    return split;
  }
  entry.foreground.assign(colours.substr(0, foregroundEnd));
  entry.background.assign(colours.substr(foregroundEnd + 1));
  return split;
}

}  // namespace tintwell
