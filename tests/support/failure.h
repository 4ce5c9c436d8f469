// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>

#include "core/run_error.h"

namespace tintwell::testing {

// The code of the RunError that the action raises, or nothing when it raises none.
inline std::optional<ErrorCode> failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RunError& failure) {
    return failure.code();
  }
  return std::nullopt;
}

}  // namespace tintwell::testing
