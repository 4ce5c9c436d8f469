// SPDX-License-Identifier: MIT
#pragma once

namespace tintwell {

// The numeric codes a failed run shows on its error screen. Only these occur.
enum class ErrorCode : int {
  illegalFunctionCall = 5,
  outOfMemory = 7,
  outOfStringSpace = 14,
  badFileNameOrNumber = 52,
  fileNotFound = 53,
  fileAlreadyOpen = 55,
  deviceIoError = 57,
  diskFull = 61,
  inputPastEndOfFile = 62,
  badFileName = 64,
  tooManyFiles = 67,
  deviceUnavailable = 68,
  permissionDenied = 70,
  diskNotReady = 71,
  diskMediaError = 72,
  pathFileAccessError = 75,
  pathNotFound = 76,
};

inline constexpr int toInt(ErrorCode code) {
  return static_cast<int>(code);
}

}  // namespace tintwell
