// SPDX-License-Identifier: MIT
#include "convert/board_lines.h"

#include <algorithm>

#include "convert/block_scan.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "convert/sauce_record.h"

namespace tintwell {
namespace {

constexpr std::uint64_t lineEndSize = 2;

void noteFirst(std::uint64_t found, std::uint64_t& count, std::uint64_t& firstLine,
               std::uint64_t line) {
  if (found == 0) return;
  if (count == 0) firstLine = line;
  count += found;
}

}  // namespace

void BoardLines::formLine(std::string_view line, bool padded) {
  const std::uint64_t lineNumber = tally_.sourceLines + 1;
  std::string_view text = line;
  lost_ = {};
  if (form_.utf8 && lineNumber == 1 && text.starts_with(utf8ByteOrderMark))
    text.remove_prefix(utf8ByteOrderMark.size());
  // The codes are the operator's own bytes, found before the text is converted (a
  // character converted to "|" starts none); their sequences are ASCII.
  if (codes_.mayHoldCode(text)) {
    const std::size_t room = CodeTranslator::capacity(text.size()) + cp437PaddingRead;
    if (coded_.size() < room) coded_.resize(2 * room);
    const char* const end = codes_.translate(text, coded_.data());
    text = std::string_view(coded_.data(), static_cast<std::size_t>(end - coded_.data()));
    padded = true;
  }
  if (form_.utf8) {
    // The buffer only grows, so a line costs no clearing of it. The wrap reads up to
    // 64 bytes past the converted text.
    const std::size_t room = cp437Capacity(text.size()) + cp437PaddingRead;
    if (converted_.size() < room) converted_.resize(2 * room);
    lost_ = padded ? convertPaddedToCp437(text, converted_.data())
                   : convertToCp437(text, converted_.data());
    text = std::string_view(converted_).substr(0, lost_.written);
    padded = true;
  }
  if (form_.wrapColumns == 0) {
    single_ = text;
    return;
  }
  single_ = {};
  wrapped_.wrap(text, form_.wrapColumns, padded);
  if (form_.codes == ColourCodes::none) return;
  const std::size_t pieces = wrapped_.pieceCount();
  if (carries_.size() < pieces) carries_.resize(pieces);
  carries_[0].clear();
  for (std::size_t i = 1; i < pieces; ++i) {
    carries_[i] = carries_[i - 1];
    carryColours(wrapped_.piece(i - 1), carries_[i]);
  }
}

std::size_t BoardLines::pieceCount() const {
  return form_.wrapColumns == 0 ? 1 : wrapped_.pieceCount();
}

std::string_view BoardLines::piece(std::size_t index) const {
  return form_.wrapColumns == 0 ? single_ : wrapped_.piece(index);
}

std::string_view BoardLines::carry(std::size_t index) const {
  return form_.wrapColumns == 0 || form_.codes == ColourCodes::none ? std::string_view{}
                                                                    : carries_[index];
}

void BoardLines::commitLine() {
  const std::uint64_t lineNumber = ++tally_.sourceLines;
  if (tally_.unmapped == 0) tally_.firstUnmapped = lost_.firstUnmapped;
  noteFirst(lost_.unmapped, tally_.unmapped, tally_.firstUnmappedLine, lineNumber);
  noteFirst(lost_.malformed, tally_.malformed, tally_.firstMalformedLine, lineNumber);
}

void BoardLines::countRun(const Cp437LineRun& run, std::size_t bytes) {
  if (run.unmapped != 0 && tally_.unmapped == 0) {
    tally_.firstUnmapped = run.firstUnmapped;
    tally_.firstUnmappedLine = tally_.sourceLines + run.firstUnmappedLine + 1;
  }
  tally_.unmapped += run.unmapped;
  tally_.sourceLines += run.lines;
  tally_.lines += run.lines;
  tally_.bytes += bytes;
}

void BoardLines::put(LineWriter& writer, std::string_view prefix, std::string_view carry,
                     std::string_view text) {
  if (carry.empty()) {
    writer.writeLine(prefix, text);
  } else {
    joined_.assign(carry);
    joined_.append(text);
    writer.writeLine(prefix, joined_);
  }
  ++tally_.lines;
  tally_.bytes += prefix.size() + carry.size() + text.size() + lineEndSize;
}

void BoardLines::writeAsItIs(LineWriter& writer, std::string_view prefix, std::string_view line) {
  put(writer, prefix, {}, line);
}

void BoardLines::write(LineWriter& writer, std::string_view prefix, std::string_view line) {
  formLine(line, false);
  commitLine();
  for (std::size_t i = 0; i < pieceCount(); ++i) put(writer, prefix, carry(i), piece(i));
}

void BoardLines::count(std::string_view line) {
  formLine(line, false);
  commitLine();
  tally_.lines += pieceCount();
}

std::size_t BoardLines::copyChangedLines(ReadBlock& in, WriteBlock& out, std::string_view prefix,
                                         bool lineFeedEnds, BlockScan scan) {
  if (in.ended()) return 0;
  const char* from = in.begin();
  const char* const end = in.end();
  char* to = out.room();
  char* const toEnd = out.roomEnd();
  // Without codes and a wrap every line is converted in one piece, and its end is
  // found in the same pass over its bytes.
  const bool onePass = form_.utf8 && form_.wrapColumns == 0 && form_.codes == ColourCodes::none;
  std::size_t copied = 0;
  for (;; ++copied) {
    const char* next;
    if (onePass) {
      // The lines the fast way takes whole go in one run; the line it stops before
      // is taken here, the careful way, or not at all.
      const Cp437LineRun run = convertPaddedLinesToCp437(
          from, end, to, toEnd, prefix,
          {longestText - 1, longestText - std::min(prefix.size(), longestText), lineFeedEnds},
          scan);
      if (run.lines != 0) {
        countRun(run, static_cast<std::size_t>(run.to - to));
        copied += run.lines;
        from = run.from;
        to = run.to;
        if (run.endsAscii) break;
      }
      // The longest line whose conversion has room in the write block (a line that
      // turns out too long for the writer is left to it to refuse).
      constexpr std::size_t reserve = cp437PaddingWritten + lineEndSize + 9;
      const auto room = static_cast<std::size_t>(toEnd - to);
      if (room < prefix.size() + reserve) break;
      const std::size_t longest =
          std::min(longestText - 1, (room - prefix.size() - reserve) * 2 / 3);
      putPaddedPrefix(to, prefix);
      const Cp437Line line = convertPaddedLineToCp437(from, end, longest, to + prefix.size(), scan);
      next = line.stop ? lineAfter(line.stop, end, lineFeedEnds) : nullptr;
      // What the reader's own rules take (or refuse).
      if (!next) break;
      lost_ = line.conversion;
    } else {
      const PlainLineEnd found = findPlainLineEnd(from, end, lineFeedEnds);
      const auto length = static_cast<std::size_t>(found.stop - from);
      if (!found.next || length >= longestText) break;
      next = found.next;
      if (!form_.utf8 || form_.wrapColumns != 0 || codes_.mayHoldCode({from, length})) {
        // The plain path takes a line the form leaves as it is.
        if (form_.keepsAsItIs(from, length)) break;
        char* const formed = putWrapped(to, toEnd, prefix, {from, length});
        if (!formed) break;
        tally_.bytes += static_cast<std::size_t>(formed - to);
        to = formed;
        from = next;
        continue;
      }
      // One piece: converted straight into the write block, behind the prefix.
      const std::size_t most = prefix.size() + cp437Capacity(length) + cp437PaddingWritten;
      if (most + lineEndSize > static_cast<std::size_t>(toEnd - to)) break;
      putPaddedPrefix(to, prefix);
      lost_ = convertPaddedToCp437({from, length}, to + prefix.size(), scan);
    }
    if (prefix.size() + lost_.written > longestText) break;
    char* const lineEnd = to + prefix.size() + lost_.written;
    lineEnd[0] = '\r';
    lineEnd[1] = '\n';
    commitLine();
    ++tally_.lines;
    tally_.bytes += static_cast<std::size_t>(lineEnd + lineEndSize - to);
    to = lineEnd + lineEndSize;
    from = next;
    // An ASCII line came out as it went in; the lines after it are the plain path's
    // again.
    if (lost_.ascii) {
      ++copied;
      break;
    }
  }
  in.consume(from);
  out.commit(to);
  return copied;
}

std::string sauceText(std::string_view text, const BoardForm& form) {
  if (!form.utf8) return std::string(text);
  std::string converted;
  appendCp437(text, converted);
  return converted;
}

char* BoardLines::putWrapped(char* to, char* const toEnd, std::string_view prefix,
                             std::string_view line) {
  formLine(line, true);
  // The pieces of a line that lies in the block, or in the converted text, have
  // room after them for wide moves, as the padded prefix has; the write block has
  // its slack past the room's end. Nothing is committed until every piece fits.
  const bool padded = wrapped_.inLine();
  const std::size_t pieces = pieceCount();
  if (form_.wrapColumns != 0 && form_.codes == ColourCodes::none && padded &&
      prefix.size() <= 16) {
    // Each piece behind the prefix in fixed moves, with nothing carried.
    for (std::size_t i = 0; i < pieces; ++i) {
      const std::string_view text = wrapped_.piece(i);
      if (prefix.size() + text.size() > longestText) return nullptr;
      if (prefix.size() + text.size() + lineEndSize > static_cast<std::size_t>(toEnd - to))
        return nullptr;
      std::memcpy(to, prefix.data(), 16);
      to = putPiece(to + prefix.size(), text.data(), text.size());
      std::memcpy(to, "\r\n", lineEndSize);
      to += lineEndSize;
    }
    commitLine();
    tally_.lines += pieces;
    return to;
  }
  for (std::size_t i = 0; i < pieces; ++i) {
    const std::string_view text = piece(i);
    const std::string_view carried = carry(i);
    const std::size_t size = prefix.size() + carried.size() + text.size();
    if (size > longestText) return nullptr;  // the writer refuses it
    if (size + lineEndSize > static_cast<std::size_t>(toEnd - to)) return nullptr;
    to = putPiece(to, prefix.data(), prefix.size());
    to = std::copy(carried.begin(), carried.end(), to);
    if (padded) {
      putPiece(to, text.data(), text.size());
    } else {
      std::memcpy(to, text.data(), text.size());
    }
    to += text.size();
    std::memcpy(to, "\r\n", lineEndSize);
    to += lineEndSize;
  }
  commitLine();
  tally_.lines += pieces;
  return to;
}

}  // namespace tintwell
