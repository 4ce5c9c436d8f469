// SPDX-License-Identifier: MIT
#pragma once

#include <ctime>
#include <string>

#include "core/diagnostic.h"

namespace tintwell {

// The date a file's metadata record carries, CCYYMMDD, or why there is none.
struct RecordDate {
  std::string date;
  Diagnostic problem;  // empty when `date` is set
};

// The date of `sourceDateEpoch` (seconds since 1970, in UTC) when it is given, so
// that a rebuilt file is the same file; else the local date of `now`.
RecordDate recordDate(const char* sourceDateEpoch, std::time_t now);

}  // namespace tintwell
