// SPDX-License-Identifier: MIT
#include "platform/record_date.h"

#include <gtest/gtest.h>

namespace tintwell {
namespace {

TEST(RecordDateTest, SourceDateEpochOrEachSourcesOwn) {
  // 2026-12-24 23:30 UTC, which is the 25th east of Greenwich.
  EXPECT_EQ(recordDate("1798155000").date, "20261224");
  EXPECT_EQ(recordDate("0").date, "19700101");
  const RecordDate unset = recordDate(nullptr);
  EXPECT_TRUE(unset.problem.empty());
  EXPECT_TRUE(unset.date.empty());
  for (const char* refused : {"", "yesterday", "12abc", "-5", "+5", " 5", "99999999999999999999"}) {
    const RecordDate date = recordDate(refused);
    EXPECT_TRUE(date.date.empty()) << refused;
    EXPECT_EQ(date.problem.line(), std::string("tintwell: SOURCE_DATE_EPOCH is not a date in "
                                               "seconds since 1970: '") +
                                       refused + "'\n");
  }
  // What the variable holds is shown, never sent to the terminal as it is.
  EXPECT_EQ(recordDate("1\x1b[31m\n2").problem.text(),
            "SOURCE_DATE_EPOCH is not a date in seconds since 1970: '1\\x1b[31m\\x0a2'");
}

}  // namespace
}  // namespace tintwell
