// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "core/board_rows.h"
#include "platform/cell_text.h"

namespace tintwell {

class ProgramOutput;

// A viewed board file's rows as lines of UTF-8 text for this terminal, every byte
// as its code page 437 glyph, each line ending in "\n", written a block at a time.
// With colour, each line sets its colours and ends with the terminal's own in
// force again (its `resetAttributes`); the blanks at the end of a line are left
// out where no background colour shows in them. Without colour, no escape sequence
// at all and no trailing blanks.
class BoardView : public BoardRows {
 public:
  BoardView(ProgramOutput& output, bool useColour, std::string resetAttributes);

  WriteResult add(std::span<const Cell> rows) override;
  WriteResult end() override;
  void abandon() override;

 private:
  void appendRow(std::span<const Cell> row);
  WriteResult writeBlock();

  ProgramOutput& output_;
  CellWriter cells_;
  TextBlock block_;
  WriteResult failed_;     // a failure, told again; else `written`
  bool wroteAny_ = false;  // what a signal cuts may leave the terminal inside a row
};

}  // namespace tintwell
