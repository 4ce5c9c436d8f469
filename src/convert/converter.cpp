// SPDX-License-Identifier: MIT
#include "convert/converter.h"

#include <string>

#include "config/colours.h"
#include "convert/line_copy.h"
#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "convert/probe.h"

namespace tintwell {
namespace {

// The erase-display sequence that ends the header line.
constexpr std::string_view clearDisplay = "\x1b[2J";

// The sequence in front of every line: with a background the combined sequence,
// built once (it gives the same bytes for every line), without one the foreground.
std::string linePrefix(const BulletinEntry& entry) {
  if (entry.background.empty()) return entry.foreground;
  BulletinEntry mapped = entry;  // the background's name becomes its code
  std::string combined;
  buildCombinedSequence(mapped, combined);
  return combined;
}

}  // namespace

EntryCheck checkBulletin(BulletinEntry& entry, OpenFileTable& files) {
  if (!mapForeground(entry)) return EntryCheck::colourRejected;
  if (!entry.background.empty() && !passesBackgroundCheck(entry.background))
    return EntryCheck::backgroundRejected;
  if (!probeFile(files, entry.sourcePath)) return EntryCheck::sourceMissing;
  return EntryCheck::ready;
}

void writeBulletin(const BulletinEntry& entry, OpenFileTable& files, LoneLineFeed loneLineFeed) {
  // The source is opened first, so an output naming the same file is refused
  // before it is cut.
  LineReader reader(files, loneLineFeed);
  reader.open(entry.sourcePath);
  LineWriter writer(files);
  writer.open(entry.outputPath);

  // A failure to build the prefix is the entry's, not a file's.
  const std::string prefix = linePrefix(entry);
  writer.writeLine(prefix, clearDisplay);
  copyLines(reader, writer, prefix);
  writer.close();
  reader.close();
}

}  // namespace tintwell
