#pragma once

#include <string_view>

namespace tintwell {

class Run;
struct BulletinEntry;

inline constexpr std::string_view configurationFileName = "tintwell.cfg";

// Splits one entry line into the entry's fields; code 5 when it has too few.
// The background is written only when the line has one.
void splitEntryLine(std::string_view line, BulletinEntry& entry);

// Reads tintwell.cfg and converts every bulletin it lists.
void processConfiguration(Run& run);

}  // namespace tintwell
