// SPDX-License-Identifier: MIT
#pragma once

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

// An empty line, or one that starts with "~", lists no bulletin.
bool isSkippedLine(std::string_view line);

// Splits one entry line into the entry's fields; code 5 when it has too few.
// The background is written only when the line has one.
void splitEntryLine(std::string_view line, BulletinEntry& entry);

}  // namespace tintwell
