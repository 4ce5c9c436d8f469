// SPDX-License-Identifier: MIT
#pragma once

#include "core/cell_grid.h"

namespace tintwell {

// Where the console's picture is shown.
class Display {
 public:
  virtual ~Display() = default;
  // Decided once, before the first picture: without colour every cell shows in the
  // device's own default colours.
  virtual void setColourMode(bool useColour) = 0;
  // Brings the device up to date with the picture.
  virtual void show(const CellGrid& cells) = 0;
  virtual void bell() = 0;
  // Whether anything handed over is ever seen: a console on a display that shows
  // nothing keeps no picture.
  virtual bool showsPicture() const { return true; }
};

}  // namespace tintwell
