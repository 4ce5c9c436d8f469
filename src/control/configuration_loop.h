// SPDX-License-Identifier: MIT
#pragma once

namespace tintwell {

class Run;
struct RunEnding;

// Reads tintwell.cfg and converts every bulletin it lists; an entry that cannot
// be converted ends the run through its alert.
void processConfiguration(Run& run);

// A needed file is absent: `ending` (which tells which) becomes the run's, then the
// alert naming the entry's sourcePath, then the closing screen.
[[noreturn]] void reportMissingFile(Run& run, RunEnding ending);
// The entry's foreground failed the colour check: `ending` becomes the run's, then
// the colour alert, then the closing screen.
[[noreturn]] void reportColourError(Run& run, RunEnding ending);

}  // namespace tintwell
