// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/run_settings.h"

namespace tintwell {

// The byte every code of the family starts with; none has none.
constexpr char codeLeadByte(ColourCodes codes) {
  return codes == ColourCodes::pipe ? '|' : codes == ColourCodes::pcboard ? '@' : '\0';
}

// The colours text is shown in, as a PC names them.
struct CodeColours {
  std::uint8_t foreground = 7;  // 0-15; 8-15 are the bright ones
  std::int8_t background = -1;  // 0-7; -1: the terminal's own
  bool blink = false;

  friend bool operator==(const CodeColours&, const CodeColours&) = default;
};

// The colours `sequence` (SGR sequences, such as a line prefix) leaves a terminal
// in that shows its own colours before it. Other bytes are passed over.
CodeColours coloursAfter(std::string_view sequence);

// The colours as one number, the place of their sequence in colourSequences: the
// foreground, plus 16 for each background (the terminal's own first), plus 144 for
// blink.
using ColourState = std::uint16_t;
inline constexpr ColourState blinkingStates = 144;
inline constexpr std::size_t colourStates = 2 * blinkingStates;
constexpr ColourState stateOf(const CodeColours& colours) {
  return static_cast<ColourState>((colours.blink ? blinkingStates : 0) +
                                  (colours.background + 1) * 16 + colours.foreground);
}

// The longest sequence a code is written as: ESC "[0;5;47;1;37m".
inline constexpr std::size_t longestColourSequence = 14;
// What writeColourSequence stores, of which the sequence's bytes are kept.
inline constexpr std::size_t colourSequenceStore = 16;

// The ANSI colour of each PC colour 0-7 (black, blue, green, cyan, red, magenta,
// brown, light grey); the table is its own inverse, so it also gives the PC colour of
// each ANSI one.
inline constexpr std::array<std::uint8_t, 8> ansiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// The one SGR sequence that sets the whole of each state: reset, blink, background,
// bold, foreground; its length in its last byte.
using StoredSequence = std::array<char, colourSequenceStore>;
inline constexpr std::array<StoredSequence, colourStates> colourSequences = [] {
  std::array<StoredSequence, colourStates> table{};
  for (std::size_t state = 0; state < colourStates; ++state) {
    StoredSequence& stored = table[state];
    const std::size_t foreground = state % 16;
    const std::size_t background = state % blinkingStates / 16;  // 0: the terminal's own
    std::size_t at = 0;
    const auto add = [&](std::string_view text) {
      for (char byte : text) stored[at++] = byte;
    };
    add("\x1b[0");
    if (state >= blinkingStates) add(";5");
    if (background > 0) {
      add(";4");
      stored[at++] = static_cast<char>('0' + ansiOfPc[background - 1]);
    }
    if (foreground >= 8) add(";1");
    add(";3");
    stored[at++] = static_cast<char>('0' + ansiOfPc[foreground % 8]);
    add("m");
    stored.back() = static_cast<char>(at);
  }
  return table;
}();

// Writes the sequence of `state`, storing colourSequenceStore bytes at `to` in one
// move; gives the end of the sequence.
inline char* writeColourSequence(ColourState state, char* to) {
  const StoredSequence& stored = colourSequences[state];
  std::memcpy(to, stored.data(), stored.size());
  return to + stored.back();
}

// The most bytes one code of the family takes.
constexpr std::size_t longestCode(ColourCodes codes) {
  return codes == ColourCodes::pcboard ? 4 : 3;
}

// What starts at a lead byte of the family: a code, whose colours are applied to
// `state`, or `length` bytes written as one lead byte ("||", or a lead byte that
// starts no code). Reads no further than `end`. The colours are chosen without a
// branch: a bulletin's codes follow no pattern.
struct CodeRead {
  std::size_t length;
  bool code;
};
[[gnu::always_inline]] inline CodeRead readCode(ColourCodes codes, const char* at, const char* end,
                                                ColourState& state) {
  const auto digit = [](char byte) { return static_cast<unsigned>(byte - '0'); };
  if (codes == ColourCodes::pipe) {
    if (end - at >= 2 && at[1] == '|') return {2, false};
    if (end - at < 3 || digit(at[1]) > 9 || digit(at[2]) > 9) return {1, false};
    const unsigned value = digit(at[1]) * 10 + digit(at[2]);
    if (value >= 32) return {1, false};
    const unsigned foreground = (state & ~15u) | value;
    const unsigned background = static_cast<unsigned>(value >= 24) * blinkingStates +
                                ((value & 7) + 1) * 16 + (state & 15u);
    const unsigned isForeground = 0u - static_cast<unsigned>(value < 16);
    state = static_cast<ColourState>((foreground & isForeground) | (background & ~isForeground));
    return {3, true};
  }
  const auto hex = [&](char byte) {
    if (digit(byte) <= 9) return static_cast<int>(digit(byte));
    const unsigned letter = static_cast<unsigned>((byte | 0x20) - 'a');
    return letter < 6 ? static_cast<int>(letter) + 10 : -1;
  };
  if (end - at < 4 || at[1] != 'X') return {1, false};
  const int background = hex(at[2]);
  const int foreground = hex(at[3]);
  if (background < 0 || foreground < 0) return {1, false};
  state = static_cast<ColourState>((background >= 8 ? blinkingStates : 0) +
                                   ((background & 7) + 1) * 16 + foreground);
  return {4, true};
}

// Turns the codes of a line into the sequences of the colours they set. Each run of
// codes with nothing between them becomes one sequence, which sets the whole state
// (so a dim colour after a bright one is really dim); every other byte is copied.
// The colours a line starts in are those of the entry's prefix. A prefix that does
// not reset the attributes first (an entry with a background) would leave a code's
// bold or blink on in the next line: a line that ends in other colours then ends
// with the sequence of the prefix's own.
class CodeTranslator {
 public:
  CodeTranslator(ColourCodes codes, std::string_view prefix);

  ColourCodes codes() const { return codes_; }
  // The colours every line starts in.
  ColourState startState() const { return start_; }
  // Whether a line that ends in other colours gives the prefix's back.
  bool restoresAtLineEnd() const { return restores_; }
  // Whether `line` holds the family's lead byte; a line without it has no code.
  bool mayHoldCode(std::string_view line) const;

  // The room translate() may need for `size` bytes: a code of three bytes becomes
  // at most fourteen, written with a wider move, and the line may end with the
  // prefix's colours.
  static constexpr std::size_t capacity(std::size_t size) {
    return 5 * size + 2 * colourSequenceStore;
  }

  // Writes `line` with its codes translated into `to`, which has room for
  // capacity(line.size()) bytes; gives the end written.
  char* translate(std::string_view line, char* to) const;
  // The same, appended to `out`.
  void translate(std::string_view line, std::string& out) const;

 private:
  ColourCodes codes_;
  ColourState start_;
  bool restores_;
};

// The colours in force where a wrapped line breaks, as the sequences that set them:
// `carry` takes each SGR sequence of `piece` in turn, one that resets the
// attributes replacing what it held.
void carryColours(std::string_view piece, std::string& carry);

}  // namespace tintwell
