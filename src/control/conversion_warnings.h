// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "convert/board_lines.h"
#include "core/diagnostic.h"

namespace tintwell {

// The messages about a bulletin's text: a note for one taken as code page 437
// under --utf8, a warning for UTF-8 text read without it, one for characters
// written as '?', one for bytes copied as not UTF-8; nothing when there were none.
// `source` is the bulletin as the configuration names it.
std::vector<Diagnostic> conversionWarnings(std::string_view source, const BoardTally& tally);

}  // namespace tintwell
