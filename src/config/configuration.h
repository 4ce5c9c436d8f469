// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintwell {

// One entry line of the configuration: a bulletin, how to colour it and what to
// make of it.
struct BulletinEntry {
  std::string sourcePath;
  std::string outputPath;
  std::string foreground;
  std::string background;
  // The fields after the colours that begin with "-", as written.
  std::vector<std::string> optionFields;
};

// The text without the spaces (the byte 0x20 alone) at its ends.
std::string_view stripSpaces(std::string_view text);

// An empty line, or one that starts with "~", lists no bulletin.
bool isSkippedLine(std::string_view line);

// Splits one entry line into a new entry; nothing when the line has too few fields
// (a source, an output and a colour). The background stays empty when the line has
// none. The line's options are the fields after the foreground from the first that
// begins with "-" on: a background never does.
std::optional<BulletinEntry> splitEntryLine(std::string_view line);

}  // namespace tintwell
