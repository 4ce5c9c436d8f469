#pragma once

namespace tintwell {

class Run;

// Replaces the entry's foreground name by its escape sequence; a foreground that
// then does not end in "m" ends the run through the colour alert.
void mapForeground(Run& run);
// Splices the entry's background code into the foreground sequence, giving
// combinedSequence; code 5 when the foreground is shorter than 3 bytes.
void buildCombinedSequence(Run& run);

}  // namespace tintwell
