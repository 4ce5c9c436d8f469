#pragma once

namespace tintwell {

class Run;

// A needed file is absent: names the entry's sourcePath, siren, closing screen.
[[noreturn]] void reportMissingFile(Run& run);
// The entry's foreground failed the colour check: siren, message, wait, closing screen.
[[noreturn]] void reportColourError(Run& run);

}  // namespace tintwell
