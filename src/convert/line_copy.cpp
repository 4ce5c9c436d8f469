// SPDX-License-Identifier: MIT
#include "convert/line_copy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "convert/block_scan.h"
#include "convert/board_lines.h"
#include "convert/line_reader.h"
#include "convert/line_writer.h"
#include "convert/open_file_table.h"
#include "convert/span_bytes.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

// Where the copy of plain lines stopped: the start of the first line it left to
// the reader's and writer's own rules, and the end of what it wrote.
struct Copied {
  const char* from;
  char* to;
  std::size_t lines;  // copied
};

// The stop bytes of the 64 bytes from `base`, with the bytes above 0x7F among them
// when `high`, and the `lead` byte of the colour codes when there are codes; those at or past `end`
// (which the block does not hold) count as stop bytes, so the walk meets them and stops there.
template <class Mask, bool lineFeedEnds, bool high, char lead>
[[gnu::always_inline]] inline std::uint64_t stopsOf(const char* at) {
  if constexpr (lead != '\0') return Mask::template maskWith<lineFeedEnds, high, lead>(at);
  return Mask::template mask<lineFeedEnds, high>(at);
}
template <class Mask, bool lineFeedEnds, bool high, char lead>
[[gnu::always_inline]] inline std::uint64_t stopsAt(const char* base, const char* end) {
  if (end - base >= 64) return stopsOf<Mask, lineFeedEnds, high, lead>(base);
  char tail[64] = {};
  std::memcpy(tail, base, static_cast<std::size_t>(end - base));
  return stopsOf<Mask, lineFeedEnds, high, lead>(tail) | ~std::uint64_t{0} << (end - base);
}

// What the walk makes of the colour codes of a line (with codes only), from the first
// byte that splits the line into pieces on (a lead byte or a NUL) to its end:
// whether it has started, the colours in force, and whether their sequence is still
// to be written (it is written before the next byte of text, so codes with nothing but
// NULs between them make one).
struct LineColours {
  bool started = false;
  ColourState colours = 0;
  bool pending = false;
};

// Copies the lines that lie whole in the read block [from, end) into the write
// block at `to`, each behind the prefix and ending in CR LF, while [to, toEnd) has
// room for them. The stop bytes are found 64 at a time and walked one by one
// across the lines (a mask that marks other bytes too has them passed over): a NUL
// is dropped where it stands; without the LF rule an LF is kept, and a CR right
// after one is data; with `codes`, the lead byte of a code is one too, and a code
// becomes its sequence as the translator writes it. Stops at the first line that
// needs more: one that crosses the block's end, holds a 0x1A, is past the text limit
// (`longest` bytes written, and as many read), has a NUL inside a code, or that
// `form` (when there is one) would change (but a wrap's: such a line goes out in the
// form at once, counted in its tally but for its bytes, which the caller counts with
// the plain lines'), or a write block too full for it. With `high` (a form from
// UTF-8) the scan marks the bytes above 0x7F as well, and a line that holds one is
// left to the form there.
template <class Mask, bool lineFeedEnds, bool high, char lead>
[[gnu::always_inline]] inline Copied copyWalking(const char* from, const char* const end, char* to,
                                                 char* const toEnd, std::string_view prefix,
                                                 std::size_t longest, BoardLines* form,
                                                 const CodeTranslator* translator) {
  const char* base = from;
  std::size_t lines = 0;
  constexpr bool codes = lead != '\0';
  // Whether the form may change an ASCII line: only a wrap does (asked once, not for
  // every line).
  const bool wraps = form && form->form().wrapColumns != 0;
  constexpr ColourCodes family = lead == '@' ? ColourCodes::pcboard : ColourCodes::pipe;
  std::uint64_t stops = stopsAt<Mask, lineFeedEnds, high, lead>(base, end);
  // The longest line that is not broken: any without a wrap.
  constexpr std::size_t noWrap = ~std::size_t{0};
  const std::size_t wrapWidth = wraps ? static_cast<std::size_t>(form->form().wrapColumns) : noWrap;
  // The longest line copied as it is; a wider one is the wrap's.
  const std::size_t copiedLongest = std::min(longest, wrapWidth);
  // A line that lies in one piece never touches it: such a line takes the steps of
  // the walk without codes. A line in pieces starts it, and its end sets it back; a
  // lead byte that starts no code in a line of one piece leaves it as it starts.
  LineColours line;
  const auto piecesStart = [&]() __attribute__((always_inline)) {
    if (!line.started) line = {true, translator->startState(), false};
  };
  for (;;) {
    char* const lineTo = to;
    if (static_cast<std::size_t>(toEnd - to) < prefix.size() + 2) return {from, lineTo, lines};
    to = putPiece(to, prefix.data(), prefix.size());
    char* const textTo = to;
    const char* piece = from;  // the start of the kept bytes not yet copied
    const char* stop;
    const char* next;
    // Copies the kept bytes before `stop`, in a line that met a lead byte (`coded`)
    // behind a code's sequence that waits for them; false when the line is past the
    // text limit or the block has no room. Not `coded`, the steps are those of the
    // walk without codes.
    const auto copyPiece = [&](const char* pieceEnd, bool coded) __attribute__((always_inline)) {
      const auto count = static_cast<std::size_t>(pieceEnd - piece);
      const std::size_t sequence = codes && coded && line.pending ? longestColourSequence : 0;
      if (static_cast<std::size_t>(to - textTo) + count + sequence > copiedLongest ||
          static_cast<std::size_t>(toEnd - to) < count + sequence + 2)
        return false;
      if constexpr (codes) {
        if (coded && line.pending && count > 0) {
          to = writeColourSequence(line.colours, to);
          line.pending = false;
        }
      }
      // A short piece, as most are beside a code, in two fixed moves.
      if (codes && coded && count <= 2 * widestMove) {
        std::memcpy(to, piece, widestMove);
        std::memcpy(to + widestMove, piece + widestMove, widestMove);
        to += count;
      } else {
        to = putPiece(to, piece, count);
      }
      return true;
    };
    // The line [from, stop) in the wrap, from the read block at `lineTo`, with the
    // plain lines before it counted first (the tally numbers the lines); false when
    // it does not fit.
    const auto putBroken = [&]() __attribute__((always_inline)) {
      form->tally().countCopied(lines, 0);
      lines = 0;
      char* const formed =
          form->putWrapped(lineTo, toEnd, prefix, {from, static_cast<std::size_t>(stop - from)});
      if (!formed) return false;
      to = formed;
      from = next;
      return true;
    };
    for (;;) {
      while (stops == 0) {
        base += 64;
        stops = stopsAt<Mask, lineFeedEnds, high, lead>(base, end);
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
              stops = stopsAt<Mask, lineFeedEnds, high, lead>(base, end) & ~std::uint64_t{1};
            }
          }
        }
        break;
      }
      if (lineFeedEnds && byte == '\n') {
        next = stop + 1;
        break;
      }
      if constexpr (codes) {
        if (byte == lead) [[unlikely]] {
          piecesStart();
          ColourState colours = line.colours;
          const CodeRead read = readCode(family, stop, end, colours);
          if (!read.code && read.length == 1) {
            // A lead byte that starts no code, unless the block's end or a NUL (which
            // the line rules drop) cuts one short.
            constexpr std::size_t span = longestCode(family);
            if (static_cast<std::size_t>(end - stop) < span || stop[1] == '\0' || stop[2] == '\0' ||
                (span > 3 && stop[3] == '\0'))
              return {from, lineTo, lines};
            continue;
          }
          if (!copyPiece(read.code ? stop : stop + 1, true)) return {from, lineTo, lines};
          if (read.code) {
            line.colours = colours;
            line.pending = true;
          }
          piece = stop + read.length;
          // The stop bytes the code covered are passed over.
          const auto covered = piece - base;
          if (covered < 64) {
            stops &= ~std::uint64_t{0} << covered;
          } else {
            base += 64;
            stops = stopsAt<Mask, lineFeedEnds, high, lead>(base, end) & ~std::uint64_t{0}
                                                                             << (covered - 64);
          }
          continue;
        }
      }
      if constexpr (!Mask::marksOnlyStopBytes) {
        if (byte != '\0' && byte != 0x1A) continue;
      }
      if (byte != '\0') return {from, lineTo, lines};  // 0x1A, the end of the data
      if constexpr (codes) piecesStart();
      if (!copyPiece(stop, codes)) return {from, lineTo, lines};
      piece = stop + 1;
    }
    // A line whose bytes are one piece from its start read no code: it ends as
    // without codes, its bytes written as read.
    if (codes && piece != from) {
      // The read limit, where the bytes written are not the bytes read.
      if (static_cast<std::size_t>(stop - from) >= longestText) return {from, lineTo, lines};
      if (!copyPiece(stop, true)) return {from, lineTo, lines};
      if (line.pending) to = writeColourSequence(line.colours, to);
      if (translator->restoresAtLineEnd() && line.colours != translator->startState()) {
        if (static_cast<std::size_t>(to - textTo) + longestColourSequence > longest ||
            static_cast<std::size_t>(toEnd - to) < longestColourSequence + 2)
          return {from, lineTo, lines};
        to = writeColourSequence(translator->startState(), to);
      }
      line.started = false;
    } else if (!copyPiece(stop, false)) {
      // A line wider than the wrap goes from the read block in its pieces (no code
      // and no NUL was in it), not copied first.
      if (static_cast<std::size_t>(stop - from) <= wrapWidth || piece != from ||
          static_cast<std::size_t>(stop - from) > longest || !putBroken())
        return {from, lineTo, lines};
      continue;
    }
    // The scan found the line ASCII already when `high` marks the bytes above 0x7F
    // (and there is no form from UTF-8 without it), so the form keeps the line as it
    // is unless a wrap breaks it: a line wider than the width or with a TAB to turn
    // into spaces.
    const auto kept = static_cast<std::size_t>(to - textTo);
    if (wraps && (kept > wrapWidth || paddedSpanHoldsWith<Mask>(textTo, kept, '\t'))) {
      // A wrap takes the line from the read block, where it lies whole when it held
      // no NUL and no code; every other form is left to the board's own copy.
      if (piece != from || !putBroken()) return {from, lineTo, lines};
      continue;
    }
    *to++ = '\r';
    *to++ = '\n';
    from = next;
    ++lines;
  }
}

using CopyWalk = Copied (*)(const char*, const char*, char*, char*, std::string_view, std::size_t,
                            BoardLines*, const CodeTranslator*);

template <bool lineFeedEnds, bool high, char lead>
Copied copyWalkingPortably(const char* from, const char* end, char* to, char* toEnd,
                           std::string_view prefix, std::size_t longest, BoardLines* form,
                           const CodeTranslator* translator) {
  return copyWalking<PortableMask, lineFeedEnds, high, lead>(from, end, to, toEnd, prefix, longest,
                                                             form, translator);
}

#if defined(TINTWELL_SCAN_SSE2)
template <bool lineFeedEnds, bool high, char lead>
Copied copyWalkingSse2(const char* from, const char* end, char* to, char* toEnd,
                       std::string_view prefix, std::size_t longest, BoardLines* form,
                       const CodeTranslator* translator) {
  return copyWalking<Sse2Mask, lineFeedEnds, high, lead>(from, end, to, toEnd, prefix, longest,
                                                         form, translator);
}
#endif

#if defined(TINTWELL_SCAN_AVX2)
template <bool lineFeedEnds, bool high, char lead>
__attribute__((target("avx2"))) Copied copyWalkingAvx2(const char* from, const char* end, char* to,
                                                       char* toEnd, std::string_view prefix,
                                                       std::size_t longest, BoardLines* form,
                                                       const CodeTranslator* translator) {
  return copyWalking<Avx2Mask, lineFeedEnds, high, lead>(from, end, to, toEnd, prefix, longest,
                                                         form, translator);
}
#endif

// One walk of each kind, by its line-end rule, whether it marks high bytes and the
// lead byte of the codes it translates (none without codes).
template <template <bool, bool, char> class Walk>
CopyWalk walkFor(bool lineFeedEnds, bool high, ColourCodes codes) {
  constexpr CopyWalk walks[] = {
      Walk<false, false, '\0'>::run, Walk<true, false, '\0'>::run, Walk<false, true, '\0'>::run,
      Walk<true, true, '\0'>::run,   Walk<false, false, '|'>::run, Walk<true, false, '|'>::run,
      Walk<false, true, '|'>::run,   Walk<true, true, '|'>::run,   Walk<false, false, '@'>::run,
      Walk<true, false, '@'>::run,   Walk<false, true, '@'>::run,  Walk<true, true, '@'>::run,
  };
  const int family = codes == ColourCodes::pipe ? 1 : codes == ColourCodes::pcboard ? 2 : 0;
  return walks[(lineFeedEnds ? 1 : 0) + (high ? 2 : 0) + 4 * family];
}

template <bool lineFeedEnds, bool high, char lead>
struct PortableWalk {
  static constexpr CopyWalk run = copyWalkingPortably<lineFeedEnds, high, lead>;
};
#if defined(TINTWELL_SCAN_SSE2)
template <bool lineFeedEnds, bool high, char lead>
struct Sse2Walk {
  static constexpr CopyWalk run = copyWalkingSse2<lineFeedEnds, high, lead>;
};
#endif
#if defined(TINTWELL_SCAN_AVX2)
template <bool lineFeedEnds, bool high, char lead>
struct Avx2Walk {
  static constexpr CopyWalk run = copyWalkingAvx2<lineFeedEnds, high, lead>;
};
#endif

// The walk for the scan, the line-end rule, a form from UTF-8 (`high`) and the
// codes; the portable one for a scan this build lacks.
CopyWalk chooseWalk(BlockScan scan, bool lineFeedEnds, bool high, ColourCodes codes) {
  switch (scan) {
    case BlockScan::avx2:
#if defined(TINTWELL_SCAN_AVX2)
      return walkFor<Avx2Walk>(lineFeedEnds, high, codes);
#endif
      [[fallthrough]];
    case BlockScan::sse2:
#if defined(TINTWELL_SCAN_SSE2)
      return walkFor<Sse2Walk>(lineFeedEnds, high, codes);
#endif
      [[fallthrough]];
    case BlockScan::portable:
      break;
  }
  return walkFor<PortableWalk>(lineFeedEnds, high, codes);
}

// Copies the lines that lie whole in the read block, while the write block has room
// for them and `form` (when there is one) leaves them as they are; leaves the first
// line that needs more to the reader and the writer. Gives the lines copied.
std::size_t copyPlainLines(ReadBlock& in, WriteBlock& out, std::string_view prefix, CopyWalk walk,
                           BoardLines* form, const CodeTranslator* translator) {
  if (in.ended()) return 0;
  // The longest line that is still read (under the text limit) and written (with
  // the prefix, within it).
  const std::size_t longest = std::min(longestText - 1, longestText - prefix.size());
  Copied copied =
      walk(in.begin(), in.end(), out.room(), out.roomEnd(), prefix, longest, form, translator);
  in.consume(copied.from);
  out.commit(copied.to);
  return copied.lines;
}

}  // namespace

void copyLines(LineReader& reader, LineWriter& writer, std::string_view prefix, BoardLines* board,
               BlockScan scan) {
  // The walk translates the codes itself; the form is asked about the rest.
  const CodeTranslator* translator =
      board && board->form().codes != ColourCodes::none ? &board->codes() : nullptr;
  BoardLines* const form = board && board->form().changesPlainText() ? board : nullptr;
  // The prefix with room behind it for the widest move, on the stack when it fits.
  std::array<char, 128> shortPadded{};
  std::string longPadded;
  char* padded = shortPadded.data();
  if (prefix.size() + widestMove > shortPadded.size()) {
    longPadded.assign(prefix.size() + widestMove, '\0');
    padded = longPadded.data();
  }
  std::copy(prefix.begin(), prefix.end(), padded);
  const std::string_view paddedPrefix(padded, prefix.size());
  std::string spill;
  for (;;) {
    ReadBlock& in = reader.block();
    WriteBlock& out = writer.block();
    // A prefix too long for any line is left to the writer to refuse; lines whose
    // rule for a lone LF is still to be decided go through the reader. In a form,
    // plain lines and the lines it changes take turns until neither goes on.
    const LoneLineFeed rule = reader.settledLineFeed();
    const bool lineFeedEnds = rule == LoneLineFeed::endsLine;
    const CopyWalk walk = chooseWalk(scan, lineFeedEnds, form && form->form().utf8,
                                     translator ? translator->codes() : ColourCodes::none);
    for (bool more = prefix.size() <= longestText && rule != LoneLineFeed::firstLineEnd; more;) {
      const std::size_t roomBefore = out.roomLeft();
      const std::size_t copied = copyPlainLines(in, out, paddedPrefix, walk, form, translator);
      if (board) board->tally().countCopied(copied, roomBefore - out.roomLeft());
      more = board && board->form().changesLines() &&
             board->copyChangedLines(in, out, paddedPrefix, lineFeedEnds, scan) > 0;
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
