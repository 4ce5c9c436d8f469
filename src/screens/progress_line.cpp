// SPDX-License-Identifier: MIT
#include "screens/progress_line.h"

#include "console/text_console.h"

namespace tintwell {
namespace {

// Prints a status line and later blanks it; both functions start from the same row and column, so
// the blanks fall on the text.
constexpr std::string_view progressLead = "Creating ";
constexpr std::string_view progressTail = "...";

// Nine characters of lead and three of tail leave sixteen for the path.
static_assert(progressErasure.size() == 28);

}  // namespace

void showProgress(TextConsole& console, std::string_view outputPath) {
  console.locate(progressRow, progressColumn);
  console.printText(progressLead);
  console.printText(outputPath);
  console.printLine(progressTail);
  console.present();
}

void eraseProgress(TextConsole& console) {
  console.locate(progressRow, progressColumn);
  console.printLine(progressErasure);
}

}  // namespace tintwell
