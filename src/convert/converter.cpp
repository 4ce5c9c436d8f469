// SPDX-License-Identifier: MIT
#include "convert/converter.h"

#include <string>

#include "config/colours.h"
#include "console/text_console.h"
#include "convert/board_lines.h"
#include "convert/line_copy.h"
#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "convert/probe.h"
#include "convert/sauce_record.h"
#include "core/run_error.h"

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

// The sequence in front of every line: with a background the combined sequence,
// built once (it gives the same bytes for every line), without one the foreground.
std::string_view linePrefix(BulletinEntry& entry, std::string& combined) {
  if (entry.background.empty()) return entry.foreground;
  buildCombinedSequence(entry, combined);
  return combined;
}

// The header, the lines in the board form and its record, counted in the tally.
void copyInBoardForm(LineReader& reader, LineWriter& writer, std::string_view prefix,
                     const BulletinEntry& entry, const BoardForm& form, BoardTally& tally) {
  BoardLines board(form);
  onFile(entry.outputPath, [&] { board.writeAsItIs(writer, prefix, clearDisplay); });
  copyLines(reader, writer, prefix, {entry.sourcePath, entry.outputPath}, &board);
  tally = board.tally();
  if (!form.sauce) return;
  const std::string title = sauceTitle(entry.sourcePath, form);
  const std::string trailer = sauceTrailer({title, form.sauceDate, tally.bytes, tally.lines});
  onFile(entry.outputPath, [&] { writer.writeBytes(trailer); });
}

}  // namespace

ConversionOutcome convertBulletin(BulletinEntry& entry, OpenFileTable& files, TextConsole& console,
                                  LoneLineFeed loneLineFeed, const BoardForm* form,
                                  BoardTally* tally) {
  const std::string& source = entry.sourcePath;
  const std::string& output = entry.outputPath;
  if (!mapForeground(entry)) return ConversionOutcome::colourRejected;
  if (!onFile(source, [&] { return probeFile(files, source); }))
    return ConversionOutcome::sourceMissing;
  showProgress(console, output);

  // The source is opened first, so an output naming the same file is refused
  // before it is cut.
  LineReader reader(files, loneLineFeed);
  onFile(source, [&] { reader.open(source); });
  LineWriter writer(files);
  onFile(output, [&] { writer.open(output); });

  // A failure to build the prefix is the entry's, not a file's.
  std::string combined;
  const std::string_view prefix = linePrefix(entry, combined);
  if (form && tally) {
    copyInBoardForm(reader, writer, prefix, entry, *form, *tally);
  } else {
    onFile(output, [&] { writer.writeLine(prefix, clearDisplay); });
    copyLines(reader, writer, prefix, {source, output});
  }
  onFile(output, [&] { writer.close(); });
  onFile(source, [&] { reader.close(); });
  eraseProgress(console);
  return ConversionOutcome::converted;
}

}  // namespace tintwell
