// SPDX-License-Identifier: MIT
#include "bulletin_generator.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "bench_support.h"

namespace tintwell::bench {
namespace {

// Draws line bytes from a seeded generator and gathers whole lines in a memory block of about a
// MiB, which goes to disk in one write. One writer refills the block until the target is met,
// another fills it once and writes it repeatedly, and a third takes each line's bytes from the
// caller's function. All three write through BulletinFile and must end with close(), the step that
// reports a failed final flush.
constexpr char firstPrintable = 0x20;
constexpr std::uint64_t printableCount = 95;
constexpr std::size_t blockSize = 1 << 20;

char lineByte(SplitMix64& random, const LineShape& shape, std::uint64_t at) {
  // With nulEvery 4, positions 3, 7, 11 and so on are NUL, and they use up no draw.
  if (shape.nulEvery && at % shape.nulEvery == shape.nulEvery - 1) return '\0';
  std::uint64_t draw = random.next();
  // One draw serves twice: its remainder picks the kind of byte, its quotient the byte itself.
  // With tabPercent 5 and highPercent 10, 0-4 gives a TAB, 5-14 a high byte and 15-99 printable
  // ASCII.
  unsigned percent = static_cast<unsigned>(draw % 100);
  draw /= 100;
  if (percent < shape.tabPercent) return '\t';
  if (percent < shape.tabPercent + shape.highPercent) return static_cast<char>(0x80 + draw % 128);
  return static_cast<char>(firstPrintable + draw % printableCount);
}

void appendLine(std::vector<char>& block, SplitMix64& random, const LineShape& shape) {
  // Needs longest >= shortest, as the difference is unsigned. For {40, 79} the remainder is 0-39,
  // so lengths run from 40 to 79.
  std::uint64_t length = shape.shortest + random.next() % (shape.longest - shape.shortest + 1);
  for (std::uint64_t i = 0; i < length; ++i) block.push_back(lineByte(random, shape, i));
  block.push_back('\r');
  block.push_back('\n');
}

// The next block of whole lines, of about a MiB.
std::uint64_t fillBlock(std::vector<char>& block, SplitMix64& random, const LineShape& shape,
                        std::uint64_t room) {
  block.clear();
  std::uint64_t lines = 0;
  // The size is tested between lines, so no line is cut and the block can pass its limit by part
  // of a line.
  while (block.size() < blockSize && block.size() < room) {
    appendLine(block, random, shape);
    ++lines;
  }
  return lines;
}

class BulletinFile {
 public:
  explicit BulletinFile(const std::string& path)
      : path_(path), file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) throw std::runtime_error("cannot create " + path);
  }
  ~BulletinFile() {
    // Reached with an open file only when close() was not called, as when a write throws.
    if (file_) std::fclose(file_);
  }
  BulletinFile(const BulletinFile&) = delete;
  BulletinFile& operator=(const BulletinFile&) = delete;

  void write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
      throw std::runtime_error("cannot write " + path_);
  }
  void close() {
    std::FILE* file = file_;
    // Cleared before fclose, because the stream is gone even when fclose fails and the destructor
    // must not close it again.
    file_ = nullptr;
    if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path_);
  }

 private:
  std::string path_;
  std::FILE* file_;
};

}  // namespace

GeneratedBulletin writeBulletin(const std::string& path, std::uint64_t targetBytes,
                                std::uint64_t seed, LineShape shape) {
  BulletinFile file(path);
  SplitMix64 random(seed);
  GeneratedBulletin made;
  std::vector<char> block;
  // Room for the line that crosses blockSize, with its CR LF, so the block never reallocates.
  block.reserve(blockSize + shape.longest + 2);
  while (made.bytes < targetBytes) {
    made.lines += fillBlock(block, random, shape, targetBytes - made.bytes);
    file.write({block.data(), block.size()});
    made.bytes += block.size();
  }
  file.close();
  return made;
}

void writeMadeLines(const std::string& path, std::uint64_t bytes,
                    const std::function<void(std::string&)>& appendLine, const std::string& head) {
  BulletinFile file(path);
  file.write(head);
  std::string block;
  std::uint64_t written = 0;
  // Tested between whole blocks, so even bytes = 1 writes a full block; head is not counted.
  while (written < bytes) {
    block.clear();
    while (block.size() < blockSize) {
      appendLine(block);
      block += "\r\n";
    }
    file.write(block);
    written += block.size();
  }
  file.close();
}

GeneratedBulletin writeRepeatedBulletin(const std::string& path, std::uint64_t targetBytes,
                                        std::uint64_t seed, LineShape shape) {
  BulletinFile file(path);
  SplitMix64 random(seed);
  std::vector<char> block;
  block.reserve(blockSize + shape.longest + 2);
  const std::uint64_t lines = fillBlock(block, random, shape, blockSize);
  GeneratedBulletin made;
  // Only whole copies are written: a target of 2.5 MiB takes three.
  while (made.bytes < targetBytes) {
    file.write({block.data(), block.size()});
    made.bytes += block.size();
    made.lines += lines;
  }
  file.close();
  return made;
}

}  // namespace tintwell::bench
