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
constexpr char escape = '\x1b';
// How long the bytes that give the colours back may still wait after a cut.
constexpr double secondsToGiveColoursBack = 0.2;

// A blank that looks the same left out: a space with no background colour.
bool leavesNoTrace(const Cell& cell, bool useColour) {
  if (cell.character != ' ') return false;
  return !useColour || (cell.attribute & backgroundBits) == 0;
}

// Where the escape sequence that starts at `at` ends (past its final byte), or the
// end of the text when it does not end in it.
std::size_t sequenceEnd(std::string_view text, std::size_t at) {
  std::size_t next = at + 1;
  const bool controlSequence = next < text.size() && text[next] == '[';
  if (controlSequence) ++next;
  const char lastMiddle = controlSequence ? '\x3f' : '\x2f';  // parameters, intermediates
  while (next < text.size() && text[next] >= 0x20 && text[next] <= lastMiddle) ++next;
  return std::min(next + 1, text.size());
}

}  // namespace

std::string unfinishedTail(std::string_view text, std::size_t written) {
  const std::size_t lastEscape = text.substr(0, written).rfind(escape);
  if (lastEscape != std::string_view::npos) {
    const std::size_t end = sequenceEnd(text, lastEscape);
    if (end > written) return std::string(text.substr(written, end - written));
  }
  std::size_t end = written;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return std::string(text.substr(written, end - written));
}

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

// A failure is kept; a signal's cut is noted for abandon() and ends the view.
WriteResult BoardView::writeBlock() {
  const WriteResult result = output_.write(block_.text());
  if (result.kind == WriteResult::Kind::interrupted) {
    cutTail_ = unfinishedTail(block_.text(), result.written);
    cutMidLine_ = result.written > 0 && block_.text()[result.written - 1] != '\n';
  }
  block_.clear();
  if (result.kind == WriteResult::Kind::failed) failed_ = result;
  if (result.kind == WriteResult::Kind::interrupted)
    throw ProgramInterrupted{SignalWatch::pendingTermination()};
  return result;
}

void BoardView::abandon() {
  block_.clear();
  if (failed_.kind != WriteResult::Kind::written) return;
  std::string ending = cutTail_;
  if (cells_.useColour()) ending += cells_.resetAttributes();
  if (cutMidLine_) ending += "\n";
  if (!ending.empty()) output_.write(ending, secondsToGiveColoursBack);
  cutTail_.clear();
  cutMidLine_ = false;
}

}  // namespace tintwell
