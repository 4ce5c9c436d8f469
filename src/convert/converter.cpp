// SPDX-License-Identifier: MIT
#include "convert/converter.h"

#include <cstdint>
#include <string>

#include "config/colours.h"
#include "convert/board_lines.h"
#include "convert/line_copy.h"
#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "convert/probe.h"
#include "convert/sauce_record.h"
#include "convert/utf8_to_cp437.h"
#include "core/invariant.h"

namespace tintwell {
namespace {

// What gives a terminal its own colours back.
constexpr std::string_view resetColours = "\x1b[0m";

// The date of a source's record: the run's, or else the day the source last changed,
// so that the same source gives the same bytes.
std::string recordDateOf(LineReader& reader, const BoardForm& form) {
  if (!form.sauceDate.empty()) return form.sauceDate;
  const std::int64_t modified = reader.modifiedNanoseconds();
  constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
  std::int64_t seconds = modified / nanosecondsPerSecond;
  if (modified % nanosecondsPerSecond < 0) --seconds;
  return sauceDateOf(seconds);
}

// The header, the lines in the board form and its record: what was written. The
// record's texts are in code page 437 when the run converts from UTF-8 (`names`),
// whatever this source's lines are.
BoardTally copyInBoardForm(LineReader& reader, LineWriter& writer, std::string_view prefix,
                           const BulletinEntry& entry, const BoardForm& form,
                           const BoardForm& names) {
  BoardLines board(form, prefix);
  board.writeAsItIs(writer, prefix, clearDisplay);
  copyLines(reader, writer, prefix, &board);
  BoardTally& tally = board.tally();
  if (form.reset) {
    writer.writeBytes(resetColours);
    tally.bytes += resetColours.size();
  }
  if (form.sauce) {
    const std::string title = sauceText(fileNameOf(entry.sourcePath), names);
    const std::string author = sauceText(form.sauceAuthor, names);
    const std::string group = sauceText(form.sauceGroup, names);
    const std::string date = recordDateOf(reader, form);
    writer.writeBytes(sauceTrailer({title, date, tally.bytes, tally.lines, author, group}));
  }
  return tally;
}

// How the source's first block (the whole source, when it is smaller) reads.
struct FirstBlock {
  bool utf8 = true;  // ASCII and well-formed UTF-8 sequences only
  bool nonAscii = false;
  std::uint64_t firstBadLine = 0;  // where it is not UTF-8
};

// The line a byte of the block lies on: a CR, a CR LF or an LF before it ends one.
std::uint64_t lineAt(std::string_view block, std::size_t offset) {
  std::uint64_t line = 1;
  for (std::size_t at = 0; at < offset; ++at) {
    const char byte = block[at];
    line += byte == '\n' || (byte == '\r' && (at + 1 == block.size() || block[at + 1] != '\n'));
  }
  return line;
}

FirstBlock readFirstBlock(LineReader& reader) {
  const LineReader::Ahead ahead = reader.ahead();
  FirstBlock first;
  first.nonAscii = ahead.nonAscii;
  std::size_t bad = 0;
  if (first.nonAscii && !isUtf8Text(ahead.bytes, ahead.more, &bad)) {
    first.utf8 = false;
    first.firstBadLine = lineAt(ahead.bytes, bad);
  }
  return first;
}

// The form for this source: with --utf8, a source that is not UTF-8 on its first
// block is code page 437 already and keeps its bytes. Notes that in `tally`. The
// form asked for itself, or that form changed in `changed`.
const BoardForm& formFor(const BoardForm& form, const FirstBlock& first, BoardTally& tally,
                         BoardForm& changed) {
  tally.looksLikeUtf8 = !form.utf8 && first.utf8 && first.nonAscii;
  if (!form.utf8 || first.utf8) return form;
  changed = form;
  changed.utf8 = false;
  tally.notUtf8Line = first.firstBadLine;
  return changed;
}

// Merges what the first block told into the tally of the copy.
BoardTally withFirstBlock(BoardTally copied, const BoardTally& first) {
  copied.notUtf8Line = first.notUtf8Line;
  copied.looksLikeUtf8 = first.looksLikeUtf8;
  return copied;
}

}  // namespace

BoardTally writeBulletin(const BulletinEntry& entry, OpenFileTable& files,
                         LoneLineFeed loneLineFeed, const BoardForm* form) {
  // The source is opened first, so an output naming the same file is refused
  // before it is cut.
  LineReader reader(files, loneLineFeed);
  reader.open(entry.sourcePath);
  LineWriter writer(files);
  writer.open(entry.outputPath);

  // checkBulletin found the colours good. A foreground alone is its sequence where
  // it stands; only a background makes a prefix of its own.
  std::optional<std::string> combined;
  std::optional<std::string_view> prefixed;
  if (entry.background.empty()) {
    prefixed = foregroundSequenceIn(entry.foreground);
  } else if ((combined = linePrefix(entry.foreground, entry.background))) {
    prefixed = *combined;
  }
  expectInvariant(prefixed.has_value(), "an entry written whose colours were refused");
  const std::string_view prefix = *prefixed;
  BoardTally first;
  const BoardForm plain;
  const BoardForm& asked = form ? *form : plain;
  BoardForm changed;
  const BoardForm& formed = formFor(asked, readFirstBlock(reader), first, changed);
  BoardTally tally = first;
  if (formed.changesLines() || formed.sauce || formed.reset) {
    tally = withFirstBlock(copyInBoardForm(reader, writer, prefix, entry, formed, asked), first);
  } else {
    writer.writeLine(prefix, clearDisplay);
    copyLines(reader, writer, prefix);
  }
  const std::uint64_t keptBefore = files.outputsKept();
  writer.close();
  reader.close();
  tally.outputKept = files.outputsKept() != keptBefore;
  return tally;
}

BoardTally tallyBulletin(LineReader& reader, const BoardForm& form) {
  BoardTally first;
  BoardForm changed;
  const BoardForm& formed = formFor(form, readFirstBlock(reader), first, changed);
  if (!formed.utf8) return first;
  BoardLines board(formed);
  std::string spill;
  while (!reader.atEnd()) board.count(reader.readLine(spill));
  return withFirstBlock(board.tally(), first);
}

}  // namespace tintwell
