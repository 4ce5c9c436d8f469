// SPDX-License-Identifier: MIT
#include "config/colours.h"

#include "core/run_error.h"

namespace tintwell {
namespace {

// The bytes of the foreground sequence that come before the background code, and
// the bytes it replaces: ESC "[" is kept, the reset parameter "0" gives way.
constexpr std::size_t keptHeadLength = 2;
constexpr std::size_t replacedHeadLength = 3;

}  // namespace

void replaceForegroundName(std::string& foreground) {
  for (const ForegroundColour& colour : foregroundTable) {
    if (foreground == colour.name) {
      foreground = colour.sequence;
      return;
    }
  }
}

bool passesColourCheck(std::string_view foreground) {
  return !foreground.empty() && foreground.back() == 'm';
}

void replaceBackgroundName(std::string& background) {
  background = std::string(stripSpaces(background));
  for (const BackgroundColour& colour : backgroundTable) {
    if (background == colour.name) {
      background = colour.code;
      return;
    }
  }
}

void spliceBackground(std::string_view foreground, std::string_view background,
                      std::string& combined) {
  if (foreground.size() < replacedHeadLength) raiseRunError(ErrorCode::illegalFunctionCall);
  // Assigning into the same string each time reuses its storage.
  combined.assign(foreground.substr(0, keptHeadLength));
  combined.append(background);
  combined.append(foreground.substr(replacedHeadLength));
}

bool mapForeground(BulletinEntry& entry) {
  replaceForegroundName(entry.foreground);
  return passesColourCheck(entry.foreground);
}

void buildCombinedSequence(BulletinEntry& entry, std::string& combined) {
  replaceBackgroundName(entry.background);
  spliceBackground(entry.foreground, entry.background, combined);
}

}  // namespace tintwell
