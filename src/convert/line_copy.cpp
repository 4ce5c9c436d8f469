// SPDX-License-Identifier: MIT
#include "convert/line_copy.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "convert/block_scan.h"
#include "convert/board_lines.h"
#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

// Copies a piece of a few bytes with wide moves that may reach up to 32 bytes past
// it, on both sides: the blocks and the padded prefix leave room for that. A longer
// piece is copied exactly.
inline char* put(char* to, const char* from, std::size_t size) {
  if (size <= 16) {
    std::memcpy(to, from, 16);
  } else if (size <= 32) {
    std::memcpy(to, from, 32);
  } else {
    std::memcpy(to, from, size);
  }
  return to + size;
}

// Copies the lines that lie whole in the read block, plain bytes up to their line
// end, while the write block has room for them. Stops at the first line that needs
// more: a refill, a NUL, an ordinary LF, 0x1A, the text limit or a write-out, or
// one that `form` (when there is one) would change. Gives the number of lines copied.
std::size_t copyPlainLines(OpenFile& in, OpenFile& out, std::string_view prefix, bool lineFeedEnds,
                           const BoardForm* form) {
  if (in.endFlag) return 0;
  const char* from = in.buffer.get() + in.position;
  const char* const end = in.buffer.get() + in.fill;
  char* to = out.buffer.get() + out.fill;
  std::size_t room = fileBufferSize - out.fill;
  // The longest line that is still read (under the text limit) and written (with
  // the prefix, within it).
  const std::size_t longest = std::min(longestText - 1, longestText - prefix.size());
  std::size_t copied = 0;
  for (;; ++copied) {
    PlainLineEnd found = findPlainLineEnd(from, end, lineFeedEnds);
    const auto length = static_cast<std::size_t>(found.stop - from);
    const std::size_t written = prefix.size() + length + 2;
    if (!found.next || length > longest || written > room) break;
    if (form && !form->keepsAsItIs(from, length)) break;
    to = put(to, prefix.data(), prefix.size());
    to = put(to, from, length);
    *to++ = '\r';
    *to++ = '\n';
    room -= written;
    from = found.next;
  }
  in.position = static_cast<std::size_t>(from - in.buffer.get());
  out.fill = fileBufferSize - room;
  return copied;
}

}  // namespace

void copyLines(LineReader& reader, LineWriter& writer, std::string_view prefix, BoardLines* board) {
  const BoardForm* form = board && board->form().changesLines() ? &board->form() : nullptr;
  std::string padded(prefix.size() + 32, '\0');
  padded.replace(0, prefix.size(), prefix);
  const std::string_view paddedPrefix(padded.data(), prefix.size());
  std::string spill;
  for (;;) {
    OpenFile& in = reader.file();
    OpenFile& out = writer.file();
    // A prefix too long for any line is left to the writer to refuse; lines whose
    // rule for a lone LF is still to be decided go through the reader. In a form,
    // plain lines and the lines it changes take turns until neither goes on.
    const LoneLineFeed rule = reader.loneLineFeed();
    const bool lineFeedEnds = rule == LoneLineFeed::endsLine;
    for (bool more = prefix.size() <= longestText && rule != LoneLineFeed::firstLineEnd; more;) {
      const std::size_t heldBefore = out.fill;
      const std::size_t copied = copyPlainLines(in, out, paddedPrefix, lineFeedEnds, form);
      if (board) board->tally().countCopied(copied, out.fill - heldBefore);
      more = form && board->copyChangedLines(in, out, paddedPrefix, lineFeedEnds) > 0;
    }
    if (reader.atEnd()) return;
    const std::string_view line = reader.readLine(spill);
    if (board)
      board->write(writer, prefix, line);
    else
      writer.writeLine(prefix, line);
  }
}

}  // namespace tintwell
