// SPDX-License-Identifier: MIT
#include "convert/colour_codes.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "convert/line_wrap.h"

namespace tintwell {
namespace {

constexpr char escape = '\x1b';

constexpr std::uint8_t brightBit = 8;
constexpr CodeColours terminalColours{};

bool isDigit(char byte) {
  return byte >= '0' && byte <= '9';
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

// Whether the escape sequence of `length` bytes at the start of `text` selects
// colours: a control sequence (ESC "[") whose final byte is "m". An escape of two
// bytes that ends in "m", or one with intermediate bytes, selects none.
bool selectsColours(std::string_view text, std::size_t length) {
  return length >= 3 && text[1] == '[' && text[length - 1] == 'm';
}

// Calls `take` with each whole escape sequence of `text` that selects colours.
template <class Take>
void forEachColourSequence(std::string_view text, Take take) {
  for (std::size_t at = text.find(escape); at != std::string_view::npos;
       at = text.find(escape, at + 1)) {
    const std::size_t length = escapeSequenceLength(text.substr(at));
    if (!selectsColours(text.substr(at), length)) continue;
    take(text.substr(at, length));
    at += length - 1;
  }
}

// Whether `sequence` starts with an SGR sequence whose first parameter (empty or 0)
// resets the attributes.
bool startsWithReset(std::string_view sequence) {
  const std::size_t length = escapeSequenceLength(sequence);
  if (!selectsColours(sequence, length)) return false;
  std::size_t at = 2;
  while (sequence[at] == '0') ++at;
  return sequence[at] == ';' || sequence[at] == 'm';
}

}  // namespace

CodeColours coloursAfter(std::string_view sequence) {
  CodeColours colours;
  forEachColourSequence(sequence, [&](std::string_view found) {
    applyParameters(found.substr(2, found.size() - 3), colours);
  });
  return colours;
}

CodeTranslator::CodeTranslator(ColourCodes codes, std::string_view prefix)
    : codes_(codes), start_(stateOf(coloursAfter(prefix))), restores_(!startsWithReset(prefix)) {}

bool CodeTranslator::mayHoldCode(std::string_view line) const {
  return codes_ != ColourCodes::none &&
         std::memchr(line.data(), codeLeadByte(codes_), line.size()) != nullptr;
}

char* CodeTranslator::translate(std::string_view line, char* to) const {
  const char* from = line.data();
  const char* const end = from + line.size();
  if (codes_ == ColourCodes::none) {
    if (!line.empty()) std::memcpy(to, from, line.size());
    return to + line.size();
  }
  ColourState colours = start_;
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
    const CodeRead read = readCode(codes_, from, end, colours);
    from += read.length;
    if (read.code) {
      pending = true;
      continue;
    }
    if (pending) to = writeColourSequence(colours, to);
    pending = false;
    *to++ = codeLeadByte(codes_);
  }
  if (pending) to = writeColourSequence(colours, to);
  if (restores_ && colours != start_) to = writeColourSequence(start_, to);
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
    if (startsWithReset(found)) carry.clear();
    carry.append(found);
  });
}

}  // namespace tintwell
