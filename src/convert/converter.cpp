#include "convert/converter.h"

#include <string>

#include "config/colours.h"
#include "console/text_console.h"
#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "convert/probe.h"

namespace tintwell {
namespace {

constexpr std::string_view progressLead = "Creating ";
constexpr std::string_view progressTail = "...";
// The erase-display sequence that ends the header line.
constexpr std::string_view clearDisplay = "\x1b[2J";

static_assert(progressErasure.size() == 28);

// Shown on the terminal at once: a long bulletin takes a while to copy.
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

// The sequence in front of every line: with a background it is rebuilt for each
// line (which gives the same bytes every time), without one it is the foreground.
std::string_view linePrefix(BulletinEntry& entry, std::string& combined) {
  if (entry.background.empty()) return entry.foreground;
  buildCombinedSequence(entry, combined);
  return combined;
}

}  // namespace

ConversionOutcome convertBulletin(BulletinEntry& entry, OpenFileTable& files,
                                  TextConsole& console) {
  if (!mapForeground(entry)) return ConversionOutcome::colourRejected;
  if (!probeFile(files, entry.sourcePath)) return ConversionOutcome::sourceMissing;
  showProgress(console, entry.outputPath);

  // The source is opened first, so an output naming the same file is refused
  // before it is cut.
  LineReader reader(files);
  reader.open(entry.sourcePath);
  LineWriter writer(files);
  writer.open(entry.outputPath);

  std::string combined;
  writer.writeLine(linePrefix(entry, combined), clearDisplay);
  // Lines are seen in the read buffer where they can be, and gathered into one
  // reused string where not: the per-line path allocates nothing.
  std::string spill;
  while (!reader.atEnd()) {
    std::string_view line = reader.readLine(spill);
    writer.writeLine(linePrefix(entry, combined), line);
  }
  writer.close();
  reader.close();
  eraseProgress(console);
  return ConversionOutcome::converted;
}

}  // namespace tintwell
