// SPDX-License-Identifier: MIT
#include "convert/name_resolution.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/file_system.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

constexpr bool isSeparator(char byte) {
  return byte == '/' || byte == '\\';
}

// The bytes no name may hold, one flag for each byte value.
constexpr std::array<bool, 256> forbiddenBytes = [] {
  std::array<bool, 256> forbidden{};
  for (std::size_t byte = 0; byte < 0x20; ++byte) forbidden[byte] = true;
  for (char byte : forbiddenNameBytes) forbidden[static_cast<unsigned char>(byte)] = true;
  return forbidden;
}();

// Calls `each` with every part of `path` between separators, in order.
template <typename Each>
void forEachPart(std::string_view path, bool backslashSeparates, Each each) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    bool ends = i == path.size() || path[i] == '/' || (backslashSeparates && path[i] == '\\');
    if (!ends) continue;
    if (i > start) each(path.substr(start, i - start));
    start = i + 1;
  }
}

// What one pass over a name as written tells: the first byte no name may hold, and
// whether it is one part with the dots it has.
struct NameBytes {
  const char* forbidden = nullptr;
  bool separated = false;
  std::size_t dots = 0;
};

// Each byte's part in that pass, one table look-up a byte.
constexpr unsigned char forbiddenClass = 1;
constexpr unsigned char separatorClass = 2;
constexpr unsigned char dotClass = 4;
constexpr std::array<unsigned char, 256> nameByteClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (std::size_t byte = 0; byte < classes.size(); ++byte) {
    if (forbiddenBytes[byte]) classes[byte] = forbiddenClass;
    if (isSeparator(static_cast<char>(byte))) classes[byte] = separatorClass;
  }
  classes['.'] = dotClass;
  return classes;
}();

// The pass has no early way out, so no branch depends on the bytes; a name with a
// forbidden byte is read again for the first.
NameBytes readNameBytes(std::string_view name) {
  NameBytes read;
  unsigned seen = 0;
  for (const char byte : name) {
    const unsigned kind = nameByteClasses[static_cast<unsigned char>(byte)];
    seen |= kind;
    read.dots += kind >> 2;
  }
  if (seen & forbiddenClass) {
    for (const char& byte : name)
      if (nameByteClasses[static_cast<unsigned char>(byte)] & forbiddenClass) {
        read.forbidden = &byte;
        break;
      }
  }
  read.separated = (seen & separatorClass) != 0;
  return read;
}

// The rule a part of the name as written breaks: a leading dot, or a second dot.
NameRule brokenPartRule(std::string_view part) {
  if (part.front() == '.') return NameRule::leadingDot;
  if (std::count(part.begin(), part.end(), '.') > 1) return NameRule::secondDot;
  return NameRule::none;
}

[[noreturn]] void refuseName(std::string_view name, NameRule rule, char byte = 0) {
  raiseRunError(ErrorCode::badFileName, name, FailureCause{.nameRule = rule, .byte = byte});
}

// The path being made, part by part: the current directory's parts, then those of
// the name as written, with the room they take as written.
class ResolvedPath {
 public:
  explicit ResolvedPath(std::size_t room) { path_.reserve(room); }
  void addBase(std::string_view part) {
    (path_ += '/') += part;
    ++baseParts_;
  }
  void addWritten(std::string_view part) {
    (path_ += '/') += part;
    ++writtenParts_;
    writtenBytes_ += part.size();
  }
  // Drops the last part, the name's own before the directory's: false when there is
  // none.
  bool dropLast() {
    if (writtenParts_ == 0 && baseParts_ == 0) return false;
    const std::size_t slash = path_.rfind('/');
    if (writtenParts_ > 0) {
      --writtenParts_;
      writtenBytes_ -= path_.size() - slash - 1;
    } else {
      --baseParts_;
    }
    path_.resize(slash);
    return true;
  }
  // The name's length as written, with its separators.
  std::size_t writtenLength(bool absolute) const {
    return (absolute ? 1 : 0) + writtenBytes_ + (writtenParts_ > 1 ? writtenParts_ - 1 : 0);
  }
  std::string take() { return path_.empty() ? std::string("/") : std::move(path_); }

 private:
  std::string path_;
  std::size_t baseParts_ = 0;
  std::size_t writtenParts_ = 0;
  std::size_t writtenBytes_ = 0;
};

// Whether two slashes stand side by side in the eight bytes at `from`.
bool holdsDoubledSlash(const char* from) {
  constexpr std::uint64_t slashes = 0x2F2F2F2F2F2F2F2F;
  constexpr std::uint64_t lowBits = 0x7F7F7F7F7F7F7F7F;
  std::uint64_t word;
  std::memcpy(&word, from, sizeof word);
  const std::uint64_t other = word ^ slashes;  // 0 where a byte is a slash
  const std::uint64_t slash = ~(((other & lowBits) + lowBits) | other | lowBits);
  // A slash's high bit, and the next byte's moved onto it (bytes in memory order).
  return (slash & (slash >> 8)) != 0;
}

// A folder written as the system names the current one: no empty part, no slash at
// the end but the root's. Its parts are then itself. Asked for every name, so read
// eight bytes at a time, each word one byte into the last so that every pair of
// neighbours lies in one.
bool isPlainFolder(std::string_view folder) {
  if (folder == "/") return true;
  if (folder.empty() || folder.back() == '/') return false;
  if (folder.size() < 8) return folder.find("//") == std::string_view::npos;
  const char* const from = folder.data();
  const std::size_t lastWord = folder.size() - 8;
  for (std::size_t at = 0; at < lastWord; at += 7)
    if (holdsDoubledSlash(from + at)) return false;
  return !holdsDoubledSlash(from + lastWord);
}

// The current directory, or 68 when it cannot be learnt.
const std::string& currentPath(const DirectoryResult& directory, std::string_view name) {
  if (directory.fault != FileFault::none || !directory.path.starts_with('/'))
    raiseRunError(ErrorCode::deviceUnavailable, name,
                  {.currentDirectory = true, .systemError = directory.fault.systemError});
  return directory.path;
}

}  // namespace

void resolveNameInto(std::string_view name, FileSystem& files, std::string& resolved) {
  if (name.empty()) raiseRunError(ErrorCode::badFileNameOrNumber, name);
  // There are no drives on this platform, so a drive prefix names one that is not there.
  if (name.size() >= 2 && name[1] == ':')
    raiseRunError(ErrorCode::deviceUnavailable, name, FailureCause{.nameRule = NameRule::drive});
  const bool absolute = isSeparator(name.front());
  std::string_view base;
  if (!absolute) base = currentPath(files.currentDirectory(), name);
  const NameBytes bytes = readNameBytes(name);
  if (bytes.forbidden) refuseName(name, NameRule::forbiddenByte, *bytes.forbidden);

  // One part, neither "." nor "..": what most configurations name.
  if (!absolute && !bytes.separated && name != "." && name != ".." && isPlainFolder(base)) {
    if (name.front() == '.') refuseName(name, NameRule::leadingDot);
    if (bytes.dots > 1) refuseName(name, NameRule::secondDot);
    if (name.size() > longestName) refuseName(name, NameRule::tooLong);
    // The folder, a slash and the name, put in the room the string kept.
    const std::size_t folderLength = base.size() > 1 ? base.size() : 0;
    resolved.resize(folderLength + 1 + name.size());
    char* const into = resolved.data();
    std::memcpy(into, base.data(), folderLength);
    into[folderLength] = '/';
    std::memcpy(into + folderLength + 1, name.data(), name.size());
    return;
  }
  ResolvedPath path(base.size() + name.size() + 1);
  forEachPart(base, false, [&](std::string_view part) { path.addBase(part); });
  // The checks apply to the name as written, never to the current directory in front.
  forEachPart(name, true, [&](std::string_view part) {
    if (part == ".") return;
    if (part == "..") {
      if (!path.dropLast()) refuseName(name, NameRule::aboveRoot);
      return;
    }
    if (const NameRule broken = brokenPartRule(part); broken != NameRule::none)
      refuseName(name, broken);
    path.addWritten(part);
  });
  if (path.writtenLength(absolute) > longestName) refuseName(name, NameRule::tooLong);
  resolved = path.take();
}

std::string resolveName(std::string_view name, FileSystem& files) {
  std::string resolved;
  resolveNameInto(name, files, resolved);
  return resolved;
}

}  // namespace tintwell
