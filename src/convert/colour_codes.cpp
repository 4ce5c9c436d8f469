// SPDX-License-Identifier: MIT
#include "convert/colour_codes.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "convert/line_wrap.h"

namespace tintwell {
namespace {

constexpr char escape = '\x1b';

// The ANSI colour of each PC colour 0-7 (black, blue, green, cyan, red, magenta,
// brown, light grey); the table is its own inverse, so it also gives the PC colour of
// each ANSI one.
constexpr std::array<std::uint8_t, 8> ansiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::uint8_t brightBit = 8;
constexpr CodeColours terminalColours{};

bool isDigit(char byte) {
  return byte >= '0' && byte <= '9';
}

// The value of a hex digit, or -1.
int hexValue(char byte) {
  if (isDigit(byte)) return byte - '0';
  if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
  if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
  return -1;
}

// What starts at a lead byte: a code (its colours applied) or a byte copied as it is.
struct Lead {
  std::size_t length;  // bytes taken
  bool code;           // else `literal` is written
  char literal;
};

Lead readPipe(const char* at, const char* end, CodeColours& colours) {
  const auto left = end - at;
  if (left >= 2 && at[1] == '|') return {2, false, '|'};
  if (left < 3 || !isDigit(at[1]) || !isDigit(at[2])) return {1, false, '|'};
  const int value = (at[1] - '0') * 10 + (at[2] - '0');
  if (value < 16) {
    colours.foreground = static_cast<std::uint8_t>(value);
  } else if (value < 32) {
    colours.background = static_cast<std::int8_t>((value - 16) % 8);
    colours.blink = value >= 24;
  } else {
    return {1, false, '|'};
  }
  return {3, true, 0};
}

Lead readPcboard(const char* at, const char* end, CodeColours& colours) {
  if (end - at < 4 || at[1] != 'X') return {1, false, '@'};
  const int background = hexValue(at[2]);
  const int foreground = hexValue(at[3]);
  if (background < 0 || foreground < 0) return {1, false, '@'};
  colours.background = static_cast<std::int8_t>(background & 7);
  colours.blink = background >= 8;
  colours.foreground = static_cast<std::uint8_t>(foreground);
  return {4, true, 0};
}

// Applies the parameters of one SGR sequence (between "[" and "m") to `colours`; an
// empty parameter is 0. Extended colours (38 and 48 with their values) are passed
// over: a PC has none.
void applyParameters(std::string_view parameters, CodeColours& colours) {
  int skip = 0;
  std::size_t at = 0;
  for (;;) {
    int value = 0;
    for (; at < parameters.size() && isDigit(parameters[at]); ++at)
      value = std::min(value * 10 + (parameters[at] - '0'), 9999);
    if (skip != 0) {
      skip = skip == -1 ? (value == 5 ? 1 : value == 2 ? 3 : 0) : skip - 1;
    } else if (value == 0) {
      colours = terminalColours;
    } else if (value == 1) {
      colours.foreground |= brightBit;
    } else if (value == 22) {
      colours.foreground &= 7;
    } else if (value == 5 || value == 6) {
      colours.blink = true;
    } else if (value == 25) {
      colours.blink = false;
    } else if (value >= 30 && value <= 37) {
      colours.foreground = (colours.foreground & brightBit) | ansiOfPc[value - 30];
    } else if (value == 39) {
      colours.foreground = (colours.foreground & brightBit) | 7;
    } else if (value >= 40 && value <= 47) {
      colours.background = static_cast<std::int8_t>(ansiOfPc[value - 40]);
    } else if (value == 49) {
      colours.background = -1;
    } else if (value == 38 || value == 48) {
      skip = -1;  // the next parameter tells how many follow
    }
    if (at >= parameters.size()) return;
    ++at;  // the ";" (or any other separator)
  }
}

// Calls `take` with each whole escape sequence of `text` that selects colours.
template <class Take>
void forEachColourSequence(std::string_view text, Take take) {
  for (std::size_t at = text.find(escape); at != std::string_view::npos;
       at = text.find(escape, at + 1)) {
    const std::size_t length = escapeSequenceLength(text.substr(at));
    if (length == 0 || text[at + length - 1] != 'm') continue;
    take(text.substr(at, length));
    at += length - 1;
  }
}

}  // namespace

CodeColours coloursAfter(std::string_view sequence) {
  CodeColours colours;
  forEachColourSequence(sequence, [&](std::string_view found) {
    applyParameters(found.substr(2, found.size() - 3), colours);
  });
  return colours;
}

char* writeColourSequence(const CodeColours& colours, char* to) {
  *to++ = escape;
  *to++ = '[';
  *to++ = '0';
  if (colours.blink) {
    *to++ = ';';
    *to++ = '5';
  }
  if (colours.background >= 0) {
    *to++ = ';';
    *to++ = '4';
    *to++ = static_cast<char>('0' + ansiOfPc[colours.background & 7]);
  }
  if (colours.foreground & brightBit) {
    *to++ = ';';
    *to++ = '1';
  }
  *to++ = ';';
  *to++ = '3';
  *to++ = static_cast<char>('0' + ansiOfPc[colours.foreground & 7]);
  *to++ = 'm';
  return to;
}

CodeTranslator::CodeTranslator(ColourCodes codes, std::string_view prefix)
    : codes_(codes), start_(coloursAfter(prefix)) {}

bool CodeTranslator::mayHoldCode(std::string_view line) const {
  return codes_ != ColourCodes::none &&
         std::memchr(line.data(), codeLeadByte(codes_), line.size()) != nullptr;
}

char* CodeTranslator::translate(std::string_view line, char* to) const {
  const char* from = line.data();
  const char* const end = from + line.size();
  if (codes_ == ColourCodes::none) {
    std::memcpy(to, from, line.size());
    return to + line.size();
  }
  CodeColours colours = start_;
  bool pending = false;  // a code's sequence is still to be written
  while (from != end) {
    const void* found =
        std::memchr(from, codeLeadByte(codes_), static_cast<std::size_t>(end - from));
    const char* const lead = found ? static_cast<const char*>(found) : end;
    if (lead != from) {
      if (pending) to = writeColourSequence(colours, to);
      pending = false;
      std::memcpy(to, from, static_cast<std::size_t>(lead - from));
      to += lead - from;
      from = lead;
      if (from == end) break;
    }
    const Lead read = codes_ == ColourCodes::pipe ? readPipe(from, end, colours)
                                                  : readPcboard(from, end, colours);
    from += read.length;
    if (read.code) {
      pending = true;
      continue;
    }
    if (pending) to = writeColourSequence(colours, to);
    pending = false;
    *to++ = read.literal;
  }
  if (pending) to = writeColourSequence(colours, to);
  return to;
}

void CodeTranslator::translate(std::string_view line, std::string& out) const {
  const std::size_t held = out.size();
  out.resize(held + capacity(line.size()));
  char* const end = translate(line, out.data() + held);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

void carryColours(std::string_view piece, std::string& carry) {
  forEachColourSequence(piece, [&](std::string_view found) {
    // The first parameter, empty or 0, resets the attributes.
    std::size_t at = 2;
    while (found[at] == '0') ++at;
    if (found[at] == ';' || found[at] == 'm') carry.clear();
    carry.append(found);
  });
}

}  // namespace tintwell
