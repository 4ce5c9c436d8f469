// SPDX-License-Identifier: MIT
#pragma once

#include <vterm.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tintwell::e2e {

// A terminal colour as the emulator reports it: a palette index, or the
// terminal's default colour.
constexpr int defaultColour = -1;

// One character cell, 1-based, as the emulator shows it.
struct ScreenCell {
  char32_t character = U' ';
  int foreground = defaultColour;
  int background = defaultColour;
  bool blink = false;
};

// The terminal that the program draws on: an emulator fed with every byte the
// program writes.
class VirtualScreen {
 public:
  VirtualScreen(int rows, int columns);
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  void feed(std::string_view bytes);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  ScreenCell cell(int row, int column) const;
  // The characters of columns first to last of a row, as UTF-8.
  std::string text(int row, int first, int last) const;
  std::string text(int row) const { return text(row, 1, columns_); }
  // The cursor, 1-based.
  int cursorRow() const;
  int cursorColumn() const;
  bool cursorVisible() const { return cursorVisible_; }

 private:
  static int settermprop(VTermProp property, VTermValue* value, void* self);

  int rows_;
  int columns_;
  VTerm* terminal_;
  VTermScreen* screen_;
  VTermScreenCallbacks callbacks_{};
  bool cursorVisible_ = true;
};

// UTF-8 of one character.
std::string utf8(char32_t character);

}  // namespace tintwell::e2e
