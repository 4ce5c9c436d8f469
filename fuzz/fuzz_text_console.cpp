// SPDX-License-Identifier: MIT
// Any bytes as a sequence of console operations. Whatever they do, the cursor stays
// on the screen, nothing is written outside the grid, a bad position or colour
// changes nothing, and row 25 keeps its contents unless it is cleared or written
// from a cursor placed on it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "console/text_console.h"
#include "core/invariant.h"
#include "support/fake_platform.h"

namespace {

using tintwell::Cell;
using tintwell::TextConsole;

constexpr char formFeed = 0x0C;

void check(bool condition) {
  if (!condition) std::abort();
}

// Takes bytes off the front of the input; zeros once it is used up.
class Input {
 public:
  Input(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
  bool empty() const { return at_ == size_; }
  std::uint8_t byte() { return at_ < size_ ? bytes_[at_++] : 0; }
  std::int16_t int16() {
    auto high = static_cast<std::uint16_t>(byte() << 8);
    return static_cast<std::int16_t>(high | byte());
  }
  std::string_view text() {
    std::size_t length = std::min<std::size_t>(byte(), size_ - at_);
    std::string_view taken(reinterpret_cast<const char*>(bytes_) + at_, length);
    at_ += length;
    return taken;
  }

 private:
  const std::uint8_t* bytes_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::array<Cell, tintwell::screenColumns> bottomRow(const TextConsole& console) {
  std::array<Cell, tintwell::screenColumns> row;
  for (int column = 1; column <= tintwell::screenColumns; ++column)
    row[column - 1] = console.cellAt(tintwell::screenRows, column);
  return row;
}

// A place or colour out of range breaks the program's own invariants.
void checkRefused(auto operation) {
  try {
    operation();
  } catch (const tintwell::InvariantBroken&) {
    return;
  }
  check(false);
}

void locate(TextConsole& console, int row, int column) {
  bool valid = row >= 1 && row <= 25 && column >= 1 && column <= 80;
  int oldRow = console.cursorRow();
  int oldColumn = console.cursorColumn();
  if (!valid) {
    checkRefused([&] { console.locate(row, column); });
    check(console.cursorRow() == oldRow && console.cursorColumn() == oldColumn);
    return;
  }
  console.locate(row, column);
  check(console.cursorRow() == row && console.cursorColumn() == column);
}

void setColour(TextConsole& console, int foreground, int background) {
  bool valid = foreground >= 0 && foreground <= 31 && background >= 0 && background <= 15;
  std::uint8_t oldAttribute = console.currentAttribute();
  if (!valid) {
    checkRefused([&] { console.setColour(foreground, background); });
    check(console.currentAttribute() == oldAttribute);
    return;
  }
  console.setColour(foreground, background);
  int blink = foreground >= 16 ? 0x80 : 0;
  check(console.currentAttribute() == (blink | (background & 7) << 4 | (foreground & 15)));
}

// A number item that fits on a row below the scrolling edge lands where the cursor is.
void printInteger(TextConsole& console, std::int16_t value) {
  int row = console.cursorRow();
  int column = console.cursorColumn();
  int magnitude = value < 0 ? -static_cast<int>(value) : value;
  std::string item = (value < 0 ? "-" : " ") + std::to_string(magnitude) + " ";
  console.printIntegerLine(value);
  if (row > 23 || column + static_cast<int>(item.size()) > 81) return;
  for (std::size_t i = 0; i < item.size(); ++i)
    check(console.cellAt(row, column + static_cast<int>(i)).character ==
          static_cast<std::uint8_t>(item[i]));
}

// One operation; whether it may change row 25 from a cursor elsewhere.
bool apply(TextConsole& console, Input& input) {
  switch (input.byte() % 8) {
    case 0:
      console.clearScreen();
      check(console.cursorRow() == 1 && console.cursorColumn() == 1);
      return true;
    case 1: {
      int row = input.byte() % 28 - 1;
      locate(console, row, input.byte() % 84 - 1);
      return false;
    }
    case 2: {
      int foreground = input.byte() % 34 - 1;
      setColour(console, foreground, input.byte() % 18 - 1);
      return false;
    }
    case 3: {
      std::string_view text = input.text();
      console.printText(text);
      return text.find(formFeed) != std::string_view::npos;
    }
    case 4: {
      std::string_view text = input.text();
      console.printLine(text);
      return text.find(formFeed) != std::string_view::npos;
    }
    case 5:
      printInteger(console, input.int16());
      return false;
    case 6:
      console.tabTo(input.int16());
      return false;
    default:
      console.present();
      return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  tintwell::testing::FakeDisplay display;
  // On the heap, so that a write beyond the console's own storage is caught too.
  auto console = std::make_unique<TextConsole>(display);
  console->locate(25, 1);
  console->printText("row 25 marker");
  console->locate(1, 1);

  Input input(bytes, size);
  while (!input.empty()) {
    auto before = bottomRow(*console);
    bool onBottomRow = console->cursorRow() == tintwell::screenRows;
    bool mayClear = apply(*console, input);
    check(console->cursorRow() >= 1 && console->cursorRow() <= 25);
    check(console->cursorColumn() >= 1 && console->cursorColumn() <= 81);
    if (!onBottomRow && !mayClear) check(bottomRow(*console) == before);
  }
  return 0;
}
