/*
 * Checks that an error raised fifty calls down reaches the handler at the top as a RunError that
 * still holds code 76.
 */
#include "control/run_error.h"

#include <gtest/gtest.h>

namespace tintwell {
namespace {

void failDeep(int depth) {
  if (depth > 0) return failDeep(depth - 1);
  raise(ErrorCode::pathNotFound);
}

TEST(RunErrorTest, CarriesItsCodeOutOfAnyDepth) {
  try {
    failDeep(50);
    FAIL() << "no failure raised";
  } catch (const RunError& failure) {
    EXPECT_EQ(toInt(failure.code()), 76);
  }
}

}  // namespace
}  // namespace tintwell
