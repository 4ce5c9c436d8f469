// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace tintwell {

// Writes every byte to `fd`, going on after an interrupted or a short write. 0 when
// all of it went out, else the errno of the write that failed.
int writeAll(int fd, std::string_view bytes);

// The stderr line of a program whose standard output could not be written, with its
// line end: "tintwell: write error: No space left on device".
std::string writeErrorLine(int error);

}  // namespace tintwell
