// SPDX-License-Identifier: MIT
// Any bytes as a bulletin line in UTF-8: the code page 437 form holds a control byte
// only where the input had that very byte, is no more than three bytes for each
// input byte, counts a byte as not UTF-8 exactly when the first-block test finds the
// text is not, and comes out the same by the ways for lines in a file block.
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

  check(tintwell::isUtf8Text(text, false) == (all.malformed == 0));
  check(all.unmapped == 0 || all.firstUnmapped >= 0x80);

  // The way for lines in a file block, with its padding on both sides, gives the same.
  std::vector<char> padded(size + tintwell::cp437PaddingRead, '\xC3');
  std::copy(text.begin(), text.end(), padded.begin());
  std::vector<char> out(tintwell::cp437Capacity(size) + tintwell::cp437PaddingWritten);
  const tintwell::Cp437Conversion fast =
      tintwell::convertPaddedToCp437({padded.data(), size}, out.data());
  check(std::string_view(out.data(), fast.written) == whole);
  check(fast.unmapped == all.unmapped && fast.malformed == all.malformed);
  check(fast.firstUnmapped == all.firstUnmapped);
  check(fast.ascii == (std::find_if(text.begin(), text.end(), [](char byte) {
                         return static_cast<unsigned char>(byte) >= 0x80;
                       }) == text.end()));

  // The way that finds the line's end as it converts: the bytes before the first
  // NUL, LF, CR or 0x1A, converted the same.
  const std::size_t stop = std::min(text.find_first_of(std::string_view("\0\n\r\x1a", 4)), size);
  std::string line;
  const tintwell::Cp437Conversion careful = tintwell::appendCp437(text.substr(0, stop), line);
  const char* const end = padded.data() + size;
  const tintwell::Cp437Line found =
      tintwell::convertPaddedLineToCp437(padded.data(), end, size, out.data());
  check(found.stop == (stop < size ? padded.data() + stop : nullptr));
  if (found.stop) {
    check(std::string_view(out.data(), found.conversion.written) == line);
    check(found.conversion.unmapped == careful.unmapped);
    check(found.conversion.malformed == careful.malformed);
    check(found.conversion.firstUnmapped == careful.firstUnmapped);
  }
  return 0;
}
