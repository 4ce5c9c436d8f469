// SPDX-License-Identifier: MIT
#include "config/configuration.h"

namespace tintwell {
namespace {

// Only the byte 0x20 separates fields; a TAB or an LF is part of a field.
constexpr char space = ' ';
constexpr char commentMark = '~';
// A colour part is cut into foreground and background only where its first space
// stands at this 0-based index or later: a one-byte foreground takes no background.
constexpr std::size_t shortestSplitForeground = 2;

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
  std::size_t firstSpace = line.find(space);
  if (firstSpace == std::string_view::npos) return std::nullopt;
  std::string_view remainder = stripSpaces(line.substr(firstSpace + 1));
  std::size_t pathEnd = remainder.find(space);
  if (pathEnd == std::string_view::npos) return std::nullopt;

  BulletinEntry entry;
  entry.sourcePath.assign(line.substr(0, firstSpace));
  entry.outputPath.assign(remainder.substr(0, pathEnd));
  std::string_view colours = remainder.substr(pathEnd + 1);
  std::size_t foregroundEnd = colours.find(space);
  if (foregroundEnd == std::string_view::npos || foregroundEnd < shortestSplitForeground) {
    entry.foreground.assign(colours);
    return entry;
  }
  entry.foreground.assign(colours.substr(0, foregroundEnd));
  entry.background.assign(colours.substr(foregroundEnd + 1));
  return entry;
}

}  // namespace tintwell
