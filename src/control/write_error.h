// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tintwell {

// The stderr line of a program whose standard output could not be written, with its
// line end: "tintwell: write error: No space left on device".
std::string writeErrorLine(int error);

}  // namespace tintwell
