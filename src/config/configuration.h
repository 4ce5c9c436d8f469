// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tintwell {

// One entry line of the configuration: a bulletin and how to colour it.
struct BulletinEntry {
  std::string sourcePath;
  std::string outputPath;
  std::string foreground;
  std::string background;
};

// The text without the spaces (the byte 0x20 alone) at its ends.
std::string_view stripSpaces(std::string_view text);

// An empty line, or one that starts with "~", lists no bulletin.
bool isSkippedLine(std::string_view line);

// Splits one entry line into a new entry; nothing when the line has too few fields
// (a source, an output and a colour). The background stays empty when the line has
// none.
std::optional<BulletinEntry> splitEntryLine(std::string_view line);

}  // namespace tintwell
