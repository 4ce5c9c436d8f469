// SPDX-License-Identifier: MIT
#include "bulletin_generator.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace tintwell::bench {
namespace {

constexpr char firstPrintable = 0x20;
constexpr std::uint64_t printableCount = 95;
constexpr std::size_t blockSize = 1 << 20;

// A small, fast generator whose sequence is fixed by its seed on every platform.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

void appendLine(std::vector<char>& block, SplitMix64& random, LineLengths lengths) {
  std::uint64_t length =
      lengths.shortest + random.next() % (lengths.longest - lengths.shortest + 1);
  for (std::uint64_t i = 0; i < length; ++i)
    block.push_back(static_cast<char>(firstPrintable + random.next() % printableCount));
  block.push_back('\r');
  block.push_back('\n');
}

}  // namespace

GeneratedBulletin writeBulletin(const std::string& path, std::uint64_t targetBytes,
                                std::uint64_t seed, LineLengths lengths) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot create " + path);
  SplitMix64 random(seed);
  GeneratedBulletin made;
  std::vector<char> block;
  block.reserve(blockSize + lengths.longest + 2);
  while (made.bytes < targetBytes) {
    block.clear();
    while (block.size() < blockSize && made.bytes + block.size() < targetBytes) {
      appendLine(block, random, lengths);
      ++made.lines;
    }
    if (std::fwrite(block.data(), 1, block.size(), file) != block.size()) {
      std::fclose(file);
      throw std::runtime_error("cannot write " + path);
    }
    made.bytes += block.size();
  }
  if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
  return made;
}

}  // namespace tintwell::bench
