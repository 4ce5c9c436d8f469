// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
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

// The longest sequence a code is written as: ESC "[0;5;47;1;37m".
inline constexpr std::size_t longestColourSequence = 14;

// The one SGR sequence that sets the whole of `colours`: reset, blink, background,
// bold, foreground. Writes at most longestColourSequence bytes; gives the end.
char* writeColourSequence(const CodeColours& colours, char* to);

// Turns the codes of a line into the sequences of the colours they set. Each run of
// codes with nothing between them becomes one sequence, which sets the whole state
// (so a dim colour after a bright one is really dim); every other byte is copied.
// The colours a line starts in are those of the entry's prefix.
class CodeTranslator {
 public:
  CodeTranslator(ColourCodes codes, std::string_view prefix);

  ColourCodes codes() const { return codes_; }
  // Whether `line` holds the family's lead byte; a line without it has no code.
  bool mayHoldCode(std::string_view line) const;

  // The room translate() may need for `size` bytes: a code of three bytes becomes
  // at most fourteen.
  static constexpr std::size_t capacity(std::size_t size) { return 5 * size; }

  // Writes `line` with its codes translated into `to`, which has room for
  // capacity(line.size()) bytes; gives the end written.
  char* translate(std::string_view line, char* to) const;
  // The same, appended to `out`.
  void translate(std::string_view line, std::string& out) const;

 private:
  ColourCodes codes_;
  CodeColours start_;
};

// The colours in force where a wrapped line breaks, as the sequences that set them:
// `carry` takes each SGR sequence of `piece` in turn, one that resets the
// attributes replacing what it held.
void carryColours(std::string_view piece, std::string& carry);

}  // namespace tintwell
