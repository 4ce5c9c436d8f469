// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tintwell {

// A description of the output on `fd` of the program's own that does not block, so
// that a terminal whose output is stopped (XOFF) or a pipe that is not read never
// holds the program in a write; the description shared with the shell keeps its
// flags. Any other output (a file), or one that cannot be opened again, gets none: -1.
int ownOutputDescription(int fd);

// Interrupted writes go on. An output that is gone gets no more bytes of this
// write, nor does one that stalls: one that took nothing for a while is given no
// more time until it takes bytes again (`stalled` keeps that between calls), and
// once a terminating signal has arrived only what it takes at once is written (an
// output that `mayBlock` gets one write). False when not every byte went out.
bool writeUnblocked(int fd, bool mayBlock, std::string_view bytes, bool& stalled);

// Writes the bytes to stderr by the same rules, through a description of its own.
void writeToStderr(std::string_view bytes);

}  // namespace tintwell
