// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/diagnostic.h"

namespace tintwell {

// The date a file's metadata record carries, CCYYMMDD, or why there is none.
struct RecordDate {
  std::string date;
  Diagnostic problem;  // empty when `date` is set
};

// The date of `sourceDateEpoch` (seconds since 1970, in UTC) for every record when
// it is given; none when it is not (each record takes its source's date).
RecordDate recordDate(const char* sourceDateEpoch);

}  // namespace tintwell
