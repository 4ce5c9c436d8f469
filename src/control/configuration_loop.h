#pragma once

namespace tintwell {

class Run;

// Reads tintwell.cfg and converts every bulletin it lists; an entry that cannot
// be converted ends the run through its alert.
void processConfiguration(Run& run);

// A needed file is absent: the alert naming the entry's sourcePath, then the
// closing screen.
[[noreturn]] void reportMissingFile(Run& run);
// The entry's foreground failed the colour check: the colour alert, then the
// closing screen.
[[noreturn]] void reportColourError(Run& run);

}  // namespace tintwell
