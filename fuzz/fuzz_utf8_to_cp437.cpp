// SPDX-License-Identifier: MIT
// Any bytes as a bulletin line in UTF-8: the code page 437 form holds a control byte
// only where the input had that very byte, is no more than three bytes for each
// input byte, counts a byte as not UTF-8 exactly when the first-block test finds the
// text is not, and comes out the same by the ways for lines in a file block, by
// every scan and at every offset in the 64 bytes those ways look at together, and
// as lines one after another in a run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/utf8_to_cp437.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool isControl(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value < 0x20 || value == 0x7F;
}

// The way for lines in a file block, and the way that finds the line's end as it
// converts (the bytes before the first NUL, LF, CR or 0x1A), against the careful
// way for `text` after the ASCII `before` (with which a mark that starts the text
// composes).
void checkPaddedWays(std::string_view before, std::string_view text, tintwell::BlockScan scan) {
  const std::size_t size = before.size() + text.size();
  std::vector<char> padded(size + tintwell::cp437PaddingRead, '\xC3');
  std::copy(before.begin(), before.end(), padded.begin());
  std::copy(text.begin(), text.end(), padded.begin() + static_cast<std::ptrdiff_t>(before.size()));
  std::string whole;
  const tintwell::Cp437Conversion all = tintwell::appendCp437({padded.data(), size}, whole);
  std::vector<char> out(tintwell::cp437Capacity(size) + tintwell::cp437PaddingWritten);
  const tintwell::Cp437Conversion fast =
      tintwell::convertPaddedToCp437({padded.data(), size}, out.data(), scan);
  check(std::string_view(out.data(), fast.written) == whole);
  check(fast.unmapped == all.unmapped && fast.malformed == all.malformed);
  check(fast.firstUnmapped == all.firstUnmapped);
  check(fast.ascii == (std::find_if(text.begin(), text.end(), [](char byte) {
                         return static_cast<unsigned char>(byte) >= 0x80;
                       }) == text.end()));

  const std::string_view line(padded.data(), size);
  const std::size_t stop = std::min(line.find_first_of(std::string_view("\0\n\r\x1a", 4)), size);
  std::string converted;
  const tintwell::Cp437Conversion careful = tintwell::appendCp437(line.substr(0, stop), converted);
  const tintwell::Cp437Line found = tintwell::convertPaddedLineToCp437(
      padded.data(), padded.data() + size, size, out.data(), scan);
  check(found.stop == (stop < size ? padded.data() + stop : nullptr));
  if (found.stop) {
    check(std::string_view(out.data(), found.conversion.written) == converted);
    check(found.conversion.unmapped == careful.unmapped);
    check(found.conversion.malformed == careful.malformed);
    check(found.conversion.firstUnmapped == careful.firstUnmapped);
  }
}

// The run of lines over `text` as a file block: each line it takes is the careful
// way's conversion of the bytes before its first stop byte, behind the prefix and
// ended in CR LF, the line ending at a CR (and an LF after it) or, with
// `lineFeedEnds`, an LF; it counts what those conversions count.
void checkLineRun(std::string_view text, bool lineFeedEnds, tintwell::BlockScan scan) {
  const std::string prefix = "\x1b[0;31m";
  std::vector<char> padded(text.size() + tintwell::cp437PaddingRead, '\xE2');
  std::copy(text.begin(), text.end(), padded.begin());
  const std::string paddedPrefix = prefix + std::string(tintwell::cp437PaddingWritten, '\0');
  std::vector<char> out(2 * tintwell::cp437Capacity(text.size()) + 4096);
  const char* const end = padded.data() + text.size();
  const tintwell::Cp437LineRun run = tintwell::convertPaddedLinesToCp437(
      padded.data(), end, out.data(), out.data() + out.size(),
      std::string_view(paddedPrefix.data(), prefix.size()), {1000, 1500, lineFeedEnds}, scan);
  std::string expected;
  std::size_t unmapped = 0;
  char32_t firstUnmapped = 0;
  std::size_t firstUnmappedLine = 0;
  bool ascii = false;
  const char* from = padded.data();
  for (std::size_t line = 0; line < run.lines; ++line) {
    const std::string_view rest(from, static_cast<std::size_t>(end - from));
    const std::size_t stop = rest.find_first_of(std::string_view("\0\n\r\x1a", 4));
    check(stop != std::string_view::npos && stop <= 1000);
    check(rest[stop] == '\r' ? stop + 1 < rest.size() : lineFeedEnds && rest[stop] == '\n');
    expected += prefix;
    const tintwell::Cp437Conversion careful = tintwell::appendCp437(rest.substr(0, stop), expected);
    check(careful.malformed == 0);
    expected += "\r\n";
    if (careful.unmapped != 0 && unmapped == 0) {
      firstUnmapped = careful.firstUnmapped;
      firstUnmappedLine = line;
    }
    unmapped += careful.unmapped;
    ascii = careful.ascii;
    from += stop + 1 + (rest[stop] == '\r' && rest[stop + 1] == '\n');
  }
  check(run.from == from);
  check(std::string_view(out.data(), static_cast<std::size_t>(run.to - out.data())) == expected);
  check(run.unmapped == unmapped && run.firstUnmapped == firstUnmapped);
  check(run.unmapped == 0 || run.firstUnmappedLine == firstUnmappedLine);
  check(!run.endsAscii || ascii);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  std::string whole;
  const tintwell::Cp437Conversion all = tintwell::appendCp437(text, whole);
  check(all.malformed <= size && all.unmapped <= size);
  check(std::count_if(whole.begin(), whole.end(), isControl) ==
        std::count_if(text.begin(), text.end(), isControl));
  // Each input byte gives at most the three bytes of a spelled-out form.
  check(whole.size() <= 3 * size);

  // Told by every scan's masks as character by character; a block the file goes on
  // past may end in a sequence cut short, which every scan tells alike.
  const bool cutAllowed = tintwell::isUtf8Text(text, true, nullptr, tintwell::BlockScan::portable);
  for (tintwell::BlockScan scan : tintwell::allBlockScans) {
    if (!tintwell::blockScanRuns(scan)) continue;
    check(tintwell::isUtf8Text(text, false, nullptr, scan) == (all.malformed == 0));
    check(tintwell::isUtf8Text(text, true, nullptr, scan) == cutAllowed);
    check(all.malformed != 0 || cutAllowed);
  }
  check(all.unmapped == 0 || all.firstUnmapped >= 0x80);

  // A first block's bytes before its 0x1A and whether one is above 0x7F, told in one
  // pass by every scan as by a search and a test; the readable bytes after the block
  // (a 0x1A and high bytes) are not the block's.
  const std::string padded = std::string(text) + std::string(32, '\x1A') + std::string(32, '\xFF');
  const std::string_view beforeEnd = text.substr(0, text.find('\x1A'));
  for (tintwell::BlockScan scan : tintwell::allBlockScans) {
    if (!tintwell::blockScanRuns(scan)) continue;
    const tintwell::BytesBeforeEndByte told =
        tintwell::bytesBeforeEndByte(padded.data(), padded.data() + size, scan);
    check(told.size == beforeEnd.size() && told.nonAscii == tintwell::hasNonAscii(beforeEnd));
  }

  // The ways for lines in a file block give the same by every scan, with the
  // padding after the text, and with ASCII before it that puts its characters at
  // another place in the 64 bytes looked at together (the first byte chooses how
  // much).
  const std::size_t lead = size == 0 ? 0 : bytes[0] % 64;
  const std::string leadText(lead, 'a');
  for (tintwell::BlockScan scan : tintwell::allBlockScans) {
    if (!tintwell::blockScanRuns(scan)) continue;
    for (const std::string_view before : {std::string_view(), std::string_view(leadText)}) {
      checkPaddedWays(before, text, scan);
    }
    checkLineRun(text, lead % 2 == 1, scan);
  }
  return 0;
}
