// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "core/cell_grid.h"
#include "core/write_result.h"

namespace tintwell {

// Where the viewer shows a board file's picture: rows of 80 cells, top to bottom,
// each file's after the last one's. A write that a terminating signal cuts short
// throws ProgramInterrupted (core/run_error.h).
class BoardRows {
 public:
  virtual ~BoardRows() = default;
  // Takes whole rows of 80 cells. Once a write has failed, nothing more is taken
  // and that failure is told again.
  virtual WriteResult add(std::span<const Cell> rows) = 0;
  // After a file's last row: everything taken goes out.
  virtual WriteResult end() = 0;
  // When the view is cut short: what was not written yet is dropped, and the
  // output's own colours are given back, a sequence cut in the middle finished
  // first. Never throws.
  virtual void abandon() = 0;
};

}  // namespace tintwell
