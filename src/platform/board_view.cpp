// SPDX-License-Identifier: MIT
#include "platform/board_view.h"

#include "core/run_error.h"
#include "platform/program_output.h"
#include "platform/signals.h"

namespace tintwell {
namespace {

// Text goes out once a block holds this much.
constexpr std::size_t blockBytes = 1 << 16;
constexpr std::uint8_t backgroundBits = 0x70;
// How long the bytes that give the colours back may still wait after a cut.
constexpr double secondsToGiveColoursBack = 0.2;

// A blank that looks the same left out: a space with no background colour.
bool leavesNoTrace(const Cell& cell, bool useColour) {
  if (cell.character != ' ') return false;
  return !useColour || (cell.attribute & backgroundBits) == 0;
}

}  // namespace

BoardView::BoardView(ProgramOutput& output, bool useColour, std::string resetAttributes)
    : output_(output), cells_(useColour, std::move(resetAttributes)) {}

void BoardView::appendRow(std::span<const Cell> row) {
  std::size_t end = row.size();
  while (end > 0 && leavesNoTrace(row[end - 1], cells_.useColour())) --end;
  cells_.write(block_, row.first(end));
  cells_.resetColours(block_);
  block_.append("\n");
}

WriteResult BoardView::add(std::span<const Cell> rows) {
  if (failed_.kind != WriteResult::Kind::written) return failed_;
  for (std::size_t at = 0; at + screenColumns <= rows.size(); at += screenColumns)
    appendRow(rows.subspan(at, screenColumns));
  if (block_.size() < blockBytes) return {};
  return writeBlock();
}

WriteResult BoardView::end() {
  if (failed_.kind != WriteResult::Kind::written) return failed_;
  return writeBlock();
}

// A failure is kept; a signal ends the view.
WriteResult BoardView::writeBlock() {
  const WriteResult result = output_.write(block_.text());
  wroteAny_ = wroteAny_ || result.written > 0;
  block_.clear();
  if (result.kind == WriteResult::Kind::failed) failed_ = result;
  if (result.kind == WriteResult::Kind::interrupted)
    throw ProgramInterrupted{SignalWatch::pendingTermination()};
  return result;
}

// Where the terminal stands after a signal is not known: one from its own keys
// (Ctrl+C) throws away what it had not shown yet, so its picture may stop inside a
// row or an escape sequence this program never cut. The reset's ESC ends any
// sequence, and the next line starts in the terminal's own colours in column 1.
void BoardView::abandon() {
  block_.clear();
  if (failed_.kind != WriteResult::Kind::written || !wroteAny_) return;
  std::string ending = cells_.useColour() ? cells_.resetAttributes() : std::string();
  ending += "\n";
  output_.write(ending, secondsToGiveColoursBack);
  wroteAny_ = false;
}

}  // namespace tintwell
