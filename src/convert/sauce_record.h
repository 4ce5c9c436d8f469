// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tintwell {

// What the metadata record at the end of a board file tells about it.
struct SauceFacts {
  std::string_view title;      // cut to 35 bytes
  std::string_view date;       // CCYYMMDD
  std::uint64_t fileSize = 0;  // the bytes before the end-of-data byte
  std::uint64_t lines = 0;     // the CR LF line ends among them
  std::string_view author;     // cut to 20 bytes
  std::string_view group;      // cut to 20 bytes
};

inline constexpr std::size_t sauceRecordSize = 128;

// The end-of-data byte 0x1A and the 128-byte record after it: an ANSi character
// file of 80 columns in the IBM VGA font, with no comment block. Sizes past what a
// field holds are given as its largest value.
std::string sauceTrailer(const SauceFacts& facts);

// The date of a moment, `seconds` since 1970, as a record gives it: CCYYMMDD in UTC.
std::string sauceDateOf(std::int64_t seconds);

// The name of a file without its folders: after the last "/" or "\".
std::string_view fileNameOf(std::string_view path);

}  // namespace tintwell
