// SPDX-License-Identifier: MIT
#include "virtual_screen.h"

namespace tintwell::e2e {
namespace {

// Wraps a libvterm terminal and tells what its cells and cursor show after the bytes fed so far.
// feed changes the state, while cell, text and the cursor methods read it, turning 0-based
// positions into 1-based ones; cursor visibility comes through a callback instead. Cell colours
// pass through colourOf, which tests for the default first and gives -1, a palette index, or 1000
// plus the packed red, green and blue, so 255, 0, 0 gives 16712680, clear of the palette.
int colourOf(const VTermColor& colour, bool isBackground) {
  if (isBackground ? VTERM_COLOR_IS_DEFAULT_BG(&colour) : VTERM_COLOR_IS_DEFAULT_FG(&colour))
    return defaultColour;
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  // A colour given as red, green and blue: never expected from this program.
  return 1000 + (colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue);
}

}  // namespace

VirtualScreen::VirtualScreen(int rows, int columns)
    : rows_(rows), columns_(columns), terminal_(vterm_new(rows, columns)) {
  vterm_set_utf8(terminal_, 1);
  screen_ = vterm_obtain_screen(terminal_);
  // libvterm keeps the pointer to callbacks_ and to this object, so neither may move. They are set
  // before the reset so that it can already report the cursor's visibility.
  callbacks_.settermprop = &VirtualScreen::settermprop;
  vterm_screen_set_callbacks(screen_, &callbacks_, this);
  vterm_screen_reset(screen_, 1);
}

VirtualScreen::~VirtualScreen() {
  vterm_free(terminal_);
}

void VirtualScreen::feed(std::string_view bytes) {
  // An escape sequence cut between two reads is carried on by the next feed, since libvterm keeps
  // its parser state.
  vterm_input_write(terminal_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(screen_);
}

ScreenCell VirtualScreen::cell(int row, int column) const {
  VTermScreenCell raw{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &raw);
  ScreenCell cell;
  // A cell never written or erased holds 0 and reads as a space; of a character with combining
  // marks only the base is kept.
  cell.character = raw.chars[0] == 0 ? U' ' : static_cast<char32_t>(raw.chars[0]);
  cell.foreground = colourOf(raw.fg, false);
  cell.background = colourOf(raw.bg, true);
  cell.blink = raw.attrs.blink != 0;
  return cell;
}

std::string VirtualScreen::text(int row, int first, int last) const {
  std::string out;
  for (int column = first; column <= last; ++column) out += utf8(cell(row, column).character);
  return out;
}

int VirtualScreen::cursorRow() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return position.row + 1;
}

int VirtualScreen::cursorColumn() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return position.col + 1;
}

int VirtualScreen::settermprop(VTermProp property, VTermValue* value, void* self) {
  if (property == VTERM_PROP_CURSORVISIBLE)
    static_cast<VirtualScreen*>(self)->cursorVisible_ = value->boolean != 0;
  return 1;
}

std::string utf8(char32_t character) {
  std::string out;
  const auto code = static_cast<unsigned>(character);
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // é, U+00E9, becomes C3 A9.
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // ─, U+2500, becomes E2 94 80: the top four bits, then two groups of six.
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace tintwell::e2e
