// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tintwell::bench {

struct GeneratedBulletin {
  std::uint64_t bytes = 0;
  std::uint64_t lines = 0;
};

// The shape of a bulletin's lines: their lengths (line end not counted), drawn
// evenly from [shortest, longest], and what their bytes are: printable ASCII, with
// the given shares (in hundredths) of TABs and of bytes above 0x7F, and a NUL as
// every `nulEvery`-th byte of a line when that is not 0.
struct LineShape {
  std::uint64_t shortest = 0;
  std::uint64_t longest = 120;
  unsigned tabPercent = 0;
  unsigned highPercent = 0;
  unsigned nulEvery = 0;
};

// Writes a bulletin of lines of `shape`, each ending in CR LF, until it holds at
// least `targetBytes`. The same seed gives the same file.
GeneratedBulletin writeBulletin(const std::string& path, std::uint64_t targetBytes,
                                std::uint64_t seed, LineShape shape = {});

// Writes the first MiB that `writeBulletin` would write, again and again, until the
// file holds at least `targetBytes`: a large file made quickly.
GeneratedBulletin writeRepeatedBulletin(const std::string& path, std::uint64_t targetBytes,
                                        std::uint64_t seed, LineShape shape = {});

// Writes `head`, then the lines whose bytes `appendLine` appends to the text it is
// given, each ending in CR LF, a MiB at a time, until the lines hold at least
// `bytes`: the generator of a bench's own shape of bulletin.
void writeMadeLines(const std::string& path, std::uint64_t bytes,
                    const std::function<void(std::string&)>& appendLine,
                    const std::string& head = {});

}  // namespace tintwell::bench
