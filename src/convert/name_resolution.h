// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tintwell {

class FileSystem;

// Bytes no file name may hold, beside the control bytes: the reserved punctuation
// and the wildcards.
inline constexpr std::string_view forbiddenNameBytes = "\"+,:;<=>[]|*?";
// The longest name as written, once "." and ".." are worked out.
inline constexpr std::size_t longestName = 129;

// The full path a file name stands for, with "." and ".." worked out; the name for
// the conflict test and for the platform. Raises 52 for an empty name, 68 for a
// drive (there are none here) or an unknown current directory, and 64 for a name
// that breaks the name rules, naming `name`. "\" and "/" both separate parts.
std::string resolveName(std::string_view name, FileSystem& files);
// The same into `resolved`, whose room is kept: a run that resolves a name for every
// entry allocates nothing for the common one.
void resolveNameInto(std::string_view name, FileSystem& files, std::string& resolved);

}  // namespace tintwell
