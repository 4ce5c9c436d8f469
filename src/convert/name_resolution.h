// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace tintwell {

class FileSystem;

// The full path a file name stands for, with "." and ".." worked out; the name for
// the conflict test and for the platform. Raises 52 for an empty name, 68 for a
// drive (there are none here) or an unknown current directory, and 64 for a name
// that breaks the name rules, naming `name`. "\" and "/" both separate parts.
std::string resolveName(std::string_view name, FileSystem& files);

}  // namespace tintwell
