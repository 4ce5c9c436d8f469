// SPDX-License-Identifier: MIT
#include "convert/converter.h"

#include <string>

#include "config/colours.h"
#include "convert/board_lines.h"
#include "convert/line_copy.h"
#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "convert/probe.h"
#include "convert/sauce_record.h"

namespace tintwell {
namespace {

// The erase-display sequence that ends the header line.
constexpr std::string_view clearDisplay = "\x1b[2J";

// What gives a terminal its own colours back.
constexpr std::string_view resetColours = "\x1b[0m";

// The sequence in front of every line: with a background the combined sequence,
// built once (it gives the same bytes for every line), without one the foreground.
std::string linePrefix(const BulletinEntry& entry) {
  if (entry.background.empty()) return entry.foreground;
  BulletinEntry mapped = entry;  // the background's name becomes its code
  std::string combined;
  buildCombinedSequence(mapped, combined);
  return combined;
}

// The header, the lines in the board form and its record: what was written.
BoardTally copyInBoardForm(LineReader& reader, LineWriter& writer, std::string_view prefix,
                           const BulletinEntry& entry, const BoardForm& form) {
  BoardLines board(form, prefix);
  board.writeAsItIs(writer, prefix, clearDisplay);
  copyLines(reader, writer, prefix, &board);
  BoardTally& tally = board.tally();
  if (form.reset) {
    writer.writeBytes(resetColours);
    tally.bytes += resetColours.size();
  }
  if (form.sauce) {
    const std::string title = sauceTitle(entry.sourcePath, form);
    writer.writeBytes(sauceTrailer({title, form.sauceDate, tally.bytes, tally.lines}));
  }
  return tally;
}

}  // namespace

EntryCheck checkBulletin(BulletinEntry& entry, OpenFileTable& files) {
  if (!mapForeground(entry)) return EntryCheck::colourRejected;
  if (!entry.background.empty() && !passesBackgroundCheck(entry.background))
    return EntryCheck::backgroundRejected;
  if (!probeFile(files, entry.sourcePath)) return EntryCheck::sourceMissing;
  return EntryCheck::ready;
}

BoardTally writeBulletin(const BulletinEntry& entry, OpenFileTable& files,
                         LoneLineFeed loneLineFeed, const BoardForm* form) {
  // The source is opened first, so an output naming the same file is refused
  // before it is cut.
  LineReader reader(files, loneLineFeed);
  reader.open(entry.sourcePath);
  LineWriter writer(files);
  writer.open(entry.outputPath);

  // A failure to build the prefix is the entry's, not a file's.
  const std::string prefix = linePrefix(entry);
  BoardTally tally;
  if (form) {
    tally = copyInBoardForm(reader, writer, prefix, entry, *form);
  } else {
    writer.writeLine(prefix, clearDisplay);
    copyLines(reader, writer, prefix);
  }
  writer.close();
  reader.close();
  return tally;
}

}  // namespace tintwell
