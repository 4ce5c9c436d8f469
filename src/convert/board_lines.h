// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "convert/colour_codes.h"
#include "convert/line_wrap.h"
#include "convert/span_bytes.h"
#include "convert/utf8_to_cp437.h"
#include "core/run_settings.h"

namespace tintwell {

class LineWriter;
class ReadBlock;
class WriteBlock;

// What an output is made into for a board; all off: the source's bytes as they are.
struct BoardForm {
  bool utf8 = false;      // the source is UTF-8, the output code page 437
  int wrapColumns = 0;    // lines wider than this are broken (0: none is)
  bool sauce = false;     // a SAUCE record ends the output
  std::string sauceDate;  // its date, CCYYMMDD; empty: the source's modification date
  std::string sauceAuthor;
  std::string sauceGroup;
  ColourCodes codes = ColourCodes::none;  // the colour codes written in the text
  bool reset = false;                     // the terminal's own colours after the last line

  // Whether the lines themselves are changed: their text, or their codes.
  bool changesPlainText() const { return utf8 || wrapColumns != 0; }
  bool changesLines() const { return changesPlainText() || codes != ColourCodes::none; }
  // Whether a plain line comes out of the form as it went in: without a code's lead
  // byte, ASCII for UTF-8, and for a wrap no wider than the width with no TAB to
  // turn into spaces. The line has 16 readable bytes after it.
  bool keepsAsItIs(const char* line, std::size_t length) const {
    if (codes != ColourCodes::none && std::memchr(line, codeLeadByte(codes), length) != nullptr)
      return false;
    return keepsTextAsItIs(line, length);
  }
  // The same of a line whose codes are translated already.
  bool keepsTextAsItIs(const char* line, std::size_t length) const {
    if (utf8 && hasNonAscii({line, length})) return false;
    return fitsWidth(line, length);
  }
  // The same for an ASCII line.
  bool fitsWidth(const char* line, std::size_t length) const {
    if (wrapColumns == 0) return true;
    return length <= static_cast<std::size_t>(wrapColumns) && !paddedSpanHolds(line, length, '\t');
  }
};

// The board form an entry's options ask for, its record dated `sauceDate`.
inline BoardForm boardFormOf(const EntryOptions& options, std::string_view sauceDate) {
  return {options.utf8,        options.wrapColumns, options.sauce, std::string(sauceDate),
          options.sauceAuthor, options.sauceGroup,  options.codes, options.reset};
}

// What a board program reads back about an output, and what of the source could not
// be written faithfully.
struct BoardTally {
  std::uint64_t lines = 0;  // CR LF line ends written
  std::uint64_t bytes = 0;  // bytes written
  std::uint64_t sourceLines = 0;
  std::uint64_t unmapped = 0;  // characters written as '?'
  std::uint64_t firstUnmappedLine = 0;
  char32_t firstUnmapped = 0;   // the first of them
  std::uint64_t malformed = 0;  // bytes copied as not UTF-8
  std::uint64_t firstMalformedLine = 0;
  // How the source's first block read: with --utf8, not UTF-8 at all (a code page
  // 437 bulletin, copied byte for byte), from this line on; without it, UTF-8 text
  // with characters outside ASCII.
  std::uint64_t notUtf8Line = 0;
  bool looksLikeUtf8 = false;
  // The output's bytes were those it held already: it was left as it was.
  bool outputKept = false;

  // Lines that went out as they came in, `bytes` of them in all with their prefixes
  // and line ends.
  void countCopied(std::uint64_t copiedLines, std::uint64_t copiedBytes) {
    sourceLines += copiedLines;
    lines += copiedLines;
    bytes += copiedBytes;
  }
};

// Writes source lines in a board form, each output line behind the prefix, and
// keeps the tally.
class BoardLines {
 public:
  // `prefix`: the entry's, whose colours every line starts in.
  explicit BoardLines(const BoardForm& form, std::string_view prefix = {})
      : form_(form), codes_(form.codes, prefix) {}

  // One source line, as the reader gives it: converted from UTF-8 (the byte-order
  // mark of the first line dropped), then broken into lines that fit the width.
  void write(LineWriter& writer, std::string_view prefix, std::string_view line);
  // One source line counted as write() would count it, written nowhere.
  void count(std::string_view line);
  // A line written outside the form, such as the header, counted all the same.
  void writeAsItIs(LineWriter& writer, std::string_view prefix, std::string_view line);
  // The lines that lie whole in the read block and that the form changes, written in
  // it straight into the write block. Stops where the copy of plain lines stops (a
  // refill, a NUL, an ordinary LF, 0x1A, the text limit, a full write block) and at
  // a line the form leaves as it is, which that copy takes. Gives the lines taken.
  // `prefix` has 32 readable bytes after it; `scan` is the block scan's.
  std::size_t copyChangedLines(ReadBlock& in, WriteBlock& out, std::string_view prefix,
                               bool lineFeedEnds, BlockScan scan = fastestBlockScan());

  // A line that lies whole in the read block (with the block's slack after it)
  // broken in the wrap, each piece behind `prefix` (32 readable bytes after it), at
  // `to` in the write block: the end of what was written, or null (nothing counted)
  // when a piece is too long for the writer or the pieces do not fit before
  // `toEnd`. Counts the line and its pieces in the tally, not their bytes.
  char* putWrapped(char* to, char* toEnd, std::string_view prefix, std::string_view line);

  const BoardForm& form() const { return form_; }
  const CodeTranslator& codes() const { return codes_; }
  BoardTally& tally() { return tally_; }

 private:
  // The line in the form, as pieces, with what it loses noted but not yet counted.
  // `padded`: the line has a file block's slack after it.
  void formLine(std::string_view line, bool padded);
  std::size_t pieceCount() const;
  std::string_view piece(std::size_t index) const;
  // The sequences that start piece `index` in the colours in force where the line
  // broke before it (with codes only).
  std::string_view carry(std::size_t index) const;
  // Counts the formed line as written.
  void commitLine();
  // Counts the lines of a run converted whole, `bytes` of them written.
  void countRun(const Cp437LineRun& run, std::size_t bytes);
  void put(LineWriter& writer, std::string_view prefix, std::string_view carry,
           std::string_view text);

  const BoardForm& form_;
  CodeTranslator codes_;
  BoardTally tally_;
  std::string coded_;  // the line with its codes translated
  std::string converted_;
  std::vector<std::string> carries_;  // of each piece after the first
  std::string joined_;                // a carry and its piece, for the writer
  WrappedLine wrapped_;
  std::string_view single_;  // the piece when there is no wrap
  Cp437Conversion lost_;
};

// A text field of a SAUCE record (the title, the author, the group): in code page
// 437 when the run converts from UTF-8.
std::string sauceText(std::string_view text, const BoardForm& form);

}  // namespace tintwell
