// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tintwell {

class OpenFileTable;

// Is there a file of this name with at least one byte in it? Leaves nothing behind.
// A failure names `path`.
bool probeFile(OpenFileTable& table, std::string_view path);

}  // namespace tintwell
