// SPDX-License-Identifier: MIT
#include "convert/sauce_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tintwell {
namespace {

// Reads the record back as a board program would: by offsets from its start.
class Record {
 public:
  // The record starts after the leading 0x1A, so offset 0 is the S of SAUCE. The record is a view:
  // the trailer must outlive it, and an empty trailer makes substr throw.
  explicit Record(std::string_view trailer) : record_(trailer.substr(1)) {}
  std::string text(std::size_t offset, std::size_t size) const {
    return std::string(record_.substr(offset, size));
  }
  std::uint64_t number(std::size_t offset, std::size_t size) const {
    std::uint64_t value = 0;
    // Numbers lie lowest byte first, so the loop goes from the last byte down. 70000 is
    // 0x00011170, stored as 70 11 01 00. The cast keeps bytes above 0x7F from being sign-extended
    // into the sum.
    for (std::size_t i = size; i-- > 0;)
      value = value << 8 | static_cast<unsigned char>(record_[offset + i]);
    return value;
  }

 private:
  std::string_view record_;
};

TEST(SauceRecordTest, ReadsBackFieldByField) {
  // 513 is 0x0201: its two bytes differ, so a swapped order would read as 258.
  const std::string trailer = sauceTrailer({"news.txt", "20261224", 70000, 513});
  ASSERT_EQ(trailer.size(), 1 + sauceRecordSize);
  EXPECT_EQ(trailer[0], '\x1a');
  const Record record(trailer);
  EXPECT_EQ(record.text(0, 5), "SAUCE");
  EXPECT_EQ(record.text(5, 2), "00");
  EXPECT_EQ(record.text(7, 35), "news.txt" + std::string(27, ' '));
  EXPECT_EQ(record.text(42, 20), std::string(20, ' '));  // author
  EXPECT_EQ(record.text(62, 20), std::string(20, ' '));  // group
  EXPECT_EQ(record.text(82, 8), "20261224");
  EXPECT_EQ(record.number(90, 4), 70000u);  // file size
  EXPECT_EQ(record.number(94, 1), 1u);      // data type: character
  EXPECT_EQ(record.number(95, 1), 1u);      // file type: ANSi
  EXPECT_EQ(record.number(96, 2), 80u);     // columns
  EXPECT_EQ(record.number(98, 2), 513u);    // lines
  EXPECT_EQ(record.number(100, 2), 0u);
  EXPECT_EQ(record.number(102, 2), 0u);
  EXPECT_EQ(record.number(104, 1), 0u);  // comment lines
  EXPECT_EQ(record.number(105, 1), 0u);  // flags
  // This last field is filled with NUL, where the name, author and group are filled with spaces.
  EXPECT_EQ(record.text(106, 22), "IBM VGA" + std::string(15, '\0'));
}

TEST(SauceRecordTest, CutsAndCapsWhatDoesNotFit) {
  const std::string longName(40, 'n');
  // Both numbers are too large for their fields. They must stop at the field's maximum and not
  // wrap: 70000 in two bytes would otherwise read as 4464.
  const std::string trailer = sauceTrailer({longName, "20261224", 5'000'000'000, 70000});
  const Record record(trailer);
  EXPECT_EQ(record.text(7, 35), std::string(35, 'n'));
  // The byte after the name field is still the author's space, so a long name does not spill over.
  EXPECT_EQ(record.text(42, 1), " ");
  EXPECT_EQ(record.number(90, 4), 0xFFFFFFFFu);
  EXPECT_EQ(record.number(98, 2), 0xFFFFu);
}

TEST(SauceRecordTest, AuthorAndGroupInTheirFields) {
  const std::string trailer =
      sauceTrailer({"news.txt", "20261224", 1, 1, "sysop", "a group whose name is too long"});
  const Record record(trailer);
  EXPECT_EQ(record.text(42, 20), "sysop" + std::string(15, ' '));
  EXPECT_EQ(record.text(62, 20), "a group whose name i");
  EXPECT_EQ(record.text(82, 8), "20261224");
}

TEST(SauceRecordTest, DatesInUtc) {
  struct Case {
    std::int64_t seconds;
    const char* date;
  };
  // 1798156800 is 20812 whole days, so the second before it is the last of 24 December. A date in
  // a zone ahead of UTC would already be off at 1798155000, which is 23:30. The -1 needs division
  // that rounds down, as plain integer division gives day 0.
  for (const Case& c :
       {Case{0, "19700101"}, Case{1798155000, "20261224"}, Case{1798156799, "20261224"},
        Case{1798156800, "20261225"}, Case{951782400, "20000229"}, Case{-1, "19691231"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(sauceDateOf(c.seconds), c.date);
  }
}

TEST(SauceRecordTest, FileNameWithoutItsFolders) {
  EXPECT_EQ(fileNameOf("news.txt"), "news.txt");
  EXPECT_EQ(fileNameOf("bulletins/today.txt"), "today.txt");
  // Both kinds of slash part folders, and the last of either kind counts.
  EXPECT_EQ(fileNameOf("a\\b/c\\weather.txt"), "weather.txt");
  EXPECT_EQ(fileNameOf("folder/"), "");
}

}  // namespace
}  // namespace tintwell
