#pragma once

namespace tintwell {

class Run;

// Converts the run's current entry into its ANSI colour file.
void convertBulletin(Run& run);

}  // namespace tintwell
