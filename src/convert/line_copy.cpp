// SPDX-License-Identifier: MIT
#include "convert/line_copy.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

// Where the copy of plain lines stopped: the start of the first line it left to
// the reader's and writer's own rules, and the end of what it wrote.
struct Copied {
  const char* from;
  char* to;
  std::size_t lines;  // plain lines copied and not yet counted in a board's tally
};

// The stop bytes of the 64 bytes from `base`; those at or past `end` (which the
// block does not hold) count as stop bytes, so the walk meets them and stops there.
template <class Mask, bool lineFeedEnds, bool high>
[[gnu::always_inline]] inline std::uint64_t stopsAt(const char* base, const char* end) {
  if (end - base >= 64) return Mask::template mask<lineFeedEnds, high>(base);
  char tail[64] = {};
  std::memcpy(tail, base, static_cast<std::size_t>(end - base));
  return Mask::template mask<lineFeedEnds, high>(tail) | ~std::uint64_t{0} << (end - base);
}

// Copies the lines that lie whole in the read block [from, end) into the write
// block at `to`, each behind the prefix and ending in CR LF, while [to, toEnd) has
// room for them. The stop bytes are found 64 at a time and walked one by one
// across the lines (a mask that marks other bytes too has them passed over): a NUL
// is dropped where it stands; without the LF rule an LF is kept, and a CR right
// after one is data. Stops at the first line that needs
// more: one that crosses the block's end, holds a 0x1A, or is past the text limit
// (`longest` kept bytes), one that `form` (when there is one) would change (but a
// wrap's: such a line goes out in the form at once, counted in its tally but for
// its bytes, which the caller counts with the plain lines'), or a write block too
// full for it. With `high` (a form from UTF-8) the scan marks the bytes above 0x7F
// as well, and a line that holds one is left to the form there.
template <class Mask, bool lineFeedEnds, bool high>
[[gnu::always_inline]] inline Copied copyWalking(const char* from, const char* const end, char* to,
                                                 char* const toEnd, std::string_view prefix,
                                                 std::size_t longest, BoardLines* form) {
  const char* base = from;
  std::size_t lines = 0;
  std::uint64_t stops = stopsAt<Mask, lineFeedEnds, high>(base, end);
  for (;;) {
    char* const lineTo = to;
    if (static_cast<std::size_t>(toEnd - to) < prefix.size() + 2) return {from, lineTo, lines};
    to = putPiece(to, prefix.data(), prefix.size());
    char* const textTo = to;
    const char* piece = from;  // the start of the kept bytes not yet copied
    const char* stop;
    const char* next;
    for (;;) {
      while (stops == 0) {
        base += 64;
        stops = stopsAt<Mask, lineFeedEnds, high>(base, end);
      }
      stop = base + std::countr_zero(stops);
      stops &= stops - 1;
      if (stop >= end) return {from, lineTo, lines};
      const char byte = *stop;
      if constexpr (high) {
        if (static_cast<unsigned char>(byte) >= 0x80) return {from, lineTo, lines};
      }
      if (byte == '\r') {
        if constexpr (!lineFeedEnds) {
          if (stop != from && stop[-1] == '\n') continue;
        }
        if (end - stop < 2) return {from, lineTo, lines};
        next = stop + 1;
        if (*next == '\n') {
          ++next;
          // The LF is the next stop byte: it belongs to this line end.
          if constexpr (lineFeedEnds) {
            if (next - base <= 64) {
              stops &= stops - 1;
            } else {
              base += 64;
              stops = stopsAt<Mask, lineFeedEnds, high>(base, end) & ~std::uint64_t{1};
            }
          }
        }
        break;
      }
      if (lineFeedEnds && byte == '\n') {
        next = stop + 1;
        break;
      }
      if constexpr (!Mask::marksOnlyStopBytes) {
        if (byte != '\0' && byte != 0x1A) continue;
      }
      if (byte != '\0') return {from, lineTo, lines};  // 0x1A, the end of the data
      const auto count = static_cast<std::size_t>(stop - piece);
      if (static_cast<std::size_t>(to - textTo) + count > longest ||
          static_cast<std::size_t>(toEnd - to) < count + 2)
        return {from, lineTo, lines};
      to = putPiece(to, piece, count);
      piece = stop + 1;
    }
    const auto count = static_cast<std::size_t>(stop - piece);
    if (static_cast<std::size_t>(to - textTo) + count > longest ||
        static_cast<std::size_t>(toEnd - to) < count + 2)
      return {from, lineTo, lines};
    to = putPiece(to, piece, count);
    // The scan found the line ASCII already when `high` marks the bytes above 0x7F.
    const auto kept = static_cast<std::size_t>(to - textTo);
    if (form &&
        !(high ? form->form().fitsWidth(textTo, kept) : form->form().keepsAsItIs(textTo, kept))) {
      // A wrap takes the line from the read block, where it lies whole when it held
      // no NUL; every other form is left to the board's own copy.
      if (piece != from || form->form().wrapColumns == 0) return {from, lineTo, lines};
      // The plain lines before it are counted first: the tally numbers the lines.
      form->tally().countCopied(lines, 0);
      lines = 0;
      char* const formed = form->putWrapped(lineTo, toEnd, prefix, {from, count});
      if (!formed) return {from, lineTo, lines};
      to = formed;
      from = next;
      continue;
    }
    *to++ = '\r';
    *to++ = '\n';
    from = next;
    ++lines;
  }
}

using CopyWalk = Copied (*)(const char*, const char*, char*, char*, std::string_view, std::size_t,
                            BoardLines*);

template <bool lineFeedEnds, bool high>
Copied copyWalkingPortably(const char* from, const char* end, char* to, char* toEnd,
                           std::string_view prefix, std::size_t longest, BoardLines* form) {
  return copyWalking<PortableMask, lineFeedEnds, high>(from, end, to, toEnd, prefix, longest, form);
}

#if defined(TINTWELL_SCAN_SSE2)
template <bool lineFeedEnds, bool high>
Copied copyWalkingSse2(const char* from, const char* end, char* to, char* toEnd,
                       std::string_view prefix, std::size_t longest, BoardLines* form) {
  return copyWalking<Sse2Mask, lineFeedEnds, high>(from, end, to, toEnd, prefix, longest, form);
}
#endif

#if defined(TINTWELL_SCAN_AVX2)
template <bool lineFeedEnds, bool high>
__attribute__((target("avx2"))) Copied copyWalkingAvx2(const char* from, const char* end, char* to,
                                                       char* toEnd, std::string_view prefix,
                                                       std::size_t longest, BoardLines* form) {
  return copyWalking<Avx2Mask, lineFeedEnds, high>(from, end, to, toEnd, prefix, longest, form);
}
#endif

// One walk of each kind, by its line-end rule and whether it marks high bytes.
template <template <bool, bool> class Walk>
CopyWalk walkFor(bool lineFeedEnds, bool high) {
  if (high) return lineFeedEnds ? Walk<true, true>::run : Walk<false, true>::run;
  return lineFeedEnds ? Walk<true, false>::run : Walk<false, false>::run;
}

template <bool lineFeedEnds, bool high>
struct PortableWalk {
  static constexpr CopyWalk run = copyWalkingPortably<lineFeedEnds, high>;
};
#if defined(TINTWELL_SCAN_SSE2)
template <bool lineFeedEnds, bool high>
struct Sse2Walk {
  static constexpr CopyWalk run = copyWalkingSse2<lineFeedEnds, high>;
};
#endif
#if defined(TINTWELL_SCAN_AVX2)
template <bool lineFeedEnds, bool high>
struct Avx2Walk {
  static constexpr CopyWalk run = copyWalkingAvx2<lineFeedEnds, high>;
};
#endif

// The walk for the scan, the line-end rule and a form from UTF-8 (`high`); the
// portable one for a scan this build lacks.
CopyWalk chooseWalk(BlockScan scan, bool lineFeedEnds, bool high) {
  switch (scan) {
    case BlockScan::avx2:
#if defined(TINTWELL_SCAN_AVX2)
      return walkFor<Avx2Walk>(lineFeedEnds, high);
#endif
      [[fallthrough]];
    case BlockScan::sse2:
#if defined(TINTWELL_SCAN_SSE2)
      return walkFor<Sse2Walk>(lineFeedEnds, high);
#endif
      [[fallthrough]];
    case BlockScan::portable:
      break;
  }
  return walkFor<PortableWalk>(lineFeedEnds, high);
}

// Copies the lines that lie whole in the read block, while the write block has room
// for them and `form` (when there is one) leaves them as they are; leaves the first
// line that needs more to the reader and the writer. Gives the lines copied.
std::size_t copyPlainLines(ReadBlock& in, WriteBlock& out, std::string_view prefix, CopyWalk walk,
                           BoardLines* form) {
  if (in.ended()) return 0;
  // The longest line that is still read (under the text limit) and written (with
  // the prefix, within it).
  const std::size_t longest = std::min(longestText - 1, longestText - prefix.size());
  Copied copied = walk(in.begin(), in.end(), out.room(), out.roomEnd(), prefix, longest, form);
  in.consume(copied.from);
  out.commit(copied.to);
  return copied.lines;
}

}  // namespace

void copyLines(LineReader& reader, LineWriter& writer, std::string_view prefix, BoardLines* board,
               BlockScan scan) {
  BoardLines* const form = board && board->form().changesLines() ? board : nullptr;
  std::string padded(prefix.size() + widestMove, '\0');
  padded.replace(0, prefix.size(), prefix);
  const std::string_view paddedPrefix(padded.data(), prefix.size());
  std::string spill;
  for (;;) {
    ReadBlock& in = reader.block();
    WriteBlock& out = writer.block();
    // A prefix too long for any line is left to the writer to refuse; lines whose
    // rule for a lone LF is still to be decided go through the reader. In a form,
    // plain lines and the lines it changes take turns until neither goes on.
    const LoneLineFeed rule = reader.loneLineFeed();
    const bool lineFeedEnds = rule == LoneLineFeed::endsLine;
    const CopyWalk walk = chooseWalk(scan, lineFeedEnds, form && form->form().utf8);
    for (bool more = prefix.size() <= longestText && rule != LoneLineFeed::firstLineEnd; more;) {
      const std::size_t roomBefore = out.roomLeft();
      const std::size_t copied = copyPlainLines(in, out, paddedPrefix, walk, form);
      if (board) board->tally().countCopied(copied, roomBefore - out.roomLeft());
      more = form && form->copyChangedLines(in, out, paddedPrefix, lineFeedEnds) > 0;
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
