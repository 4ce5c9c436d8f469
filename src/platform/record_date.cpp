// SPDX-License-Identifier: MIT
#include "platform/record_date.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace tintwell {
namespace {

// A year past 9999 makes the text longer than eight characters and yields an empty string:
// 253402300800 seconds would give 100000101.
std::string formatted(const std::tm& date) {
  char text[16];
  if (std::strftime(text, sizeof text, "%Y%m%d", &date) != 8) return {};
  return text;
}

}  // namespace

RecordDate recordDate(const char* sourceDateEpoch) {
  std::tm date{};
  if (sourceDateEpoch == nullptr) return {};
  const std::string given = sourceDateEpoch;
  const Diagnostic refusal("SOURCE_DATE_EPOCH is not a date in seconds since 1970: '", given, "'");
  char* end = nullptr;
  // strtoll reports overflow through errno but never clears it, so an earlier error left there
  // would refuse a good date.
  errno = 0;
  const long long seconds = std::strtoll(given.c_str(), &end, 10);
  // strtoll reads an empty string as 0 and skips a leading plus or space, so these need checks of
  // their own.
  if (given.empty() || *end != '\0' || errno != 0 || seconds < 0 || given[0] == '+' ||
      given[0] == ' ')
    return {{}, refusal};
  const auto when = static_cast<std::time_t>(seconds);
  std::string text;
  if (gmtime_r(&when, &date) != nullptr) text = formatted(date);
  if (text.empty()) return {{}, refusal};
  return {text, {}};
}

}  // namespace tintwell
