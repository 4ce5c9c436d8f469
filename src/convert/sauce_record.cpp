// SPDX-License-Identifier: MIT
#include "convert/sauce_record.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

namespace tintwell {
namespace {

constexpr char endOfData = 0x1A;
constexpr std::string_view recordId = "SAUCE00";
// The sizes are part of the layout: "SAUCE00" (7), these text fields (83), the numbers (16) and
// the font name (22) make the 128 bytes of sauceRecordSize.
constexpr std::size_t titleSize = 35;
constexpr std::size_t authorSize = 20;
constexpr std::size_t groupSize = 20;
constexpr std::size_t dateSize = 8;
constexpr std::size_t fontNameSize = 22;
constexpr std::uint8_t characterData = 1;
constexpr std::uint8_t ansiFile = 1;
constexpr std::uint16_t boardColumns = 80;
constexpr std::string_view fontName = "IBM VGA";

// A text field: cut to its size, then filled with `fill`.
void putText(std::string& out, std::string_view text, std::size_t size, char fill) {
  // Cutting first keeps the subtraction below from wrapping round for a text longer than its
  // field.
  text = text.substr(0, size);
  out += text;
  out.append(size - text.size(), fill);
}

// `Field` cannot be deduced, so each call names it: its width is the number of bytes written.
template <typename Field>
void putNumber(std::string& out, std::uint64_t value) {
  // Limited before the cast, which would wrap: 70000 lines in 16 bits give 65535, not 4464.
  const auto field =
      static_cast<Field>(std::min<std::uint64_t>(value, std::numeric_limits<Field>::max()));
  for (std::size_t i = 0; i < sizeof(Field); ++i)
    out += static_cast<char>((field >> (8 * i)) & 0xFF);  // little-endian
}

}  // namespace

// Fields are only appended, so the order of these calls is the layout; the result has 129 bytes.
std::string sauceTrailer(const SauceFacts& facts) {
  std::string out(1, endOfData);
  out += recordId;
  putText(out, facts.title, titleSize, ' ');
  putText(out, facts.author, authorSize, ' ');
  putText(out, facts.group, groupSize, ' ');
  putText(out, facts.date, dateSize, ' ');
  putNumber<std::uint32_t>(out, facts.fileSize);
  putNumber<std::uint8_t>(out, characterData);
  putNumber<std::uint8_t>(out, ansiFile);
  putNumber<std::uint16_t>(out, boardColumns);  // also for a narrower wrap
  putNumber<std::uint16_t>(out, facts.lines);
  putNumber<std::uint16_t>(out, 0);  // TInfo3
  putNumber<std::uint16_t>(out, 0);  // TInfo4
  putNumber<std::uint8_t>(out, 0);   // comment lines
  putNumber<std::uint8_t>(out, 0);   // flags
  // Filled with NULs, unlike the space-filled texts above: 7 letters, then 15 NULs.
  putText(out, fontName, fontNameSize, '\0');
  return out;
}

std::string sauceDateOf(std::int64_t seconds) {
  using namespace std::chrono;
  // Rounds down, so a moment before 1970 keeps its own day: -1 gives 19691231.
  const year_month_day day{floor<days>(sys_seconds{sys_seconds::duration{seconds}})};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

std::string_view fileNameOf(std::string_view path) {
  // A path ending in a separator gives an empty name; the view returned points into `path`.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace tintwell
