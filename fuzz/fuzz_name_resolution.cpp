// SPDX-License-Identifier: MIT
// Any bytes as a file name, resolved against one of a few current directories. A
// resolved name is a clean absolute path, and resolving it again changes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "convert/name_resolution.h"
#include "core/run_error.h"
#include "support/memory_file_system.h"

namespace {

using tintwell::ErrorCode;

// The first input byte modulo 4 picks the entry, so 6 gives "/fuzz/a.b/c" and 7 the null one,
// which stands for having no current directory at all.
constexpr std::array<const char*, 4> currentDirectories = {"/fuzz", "/", "/fuzz/a.b/c", nullptr};
// No part of a resolved path may hold one of these. The backslash is among them, so "/" is the
// only separator left.
constexpr std::string_view forbiddenBytes = "\"+,:;<=>[]|*?\\";
// A longer result must still be a clean path, but is not resolved a second time.
constexpr std::size_t longestName = 129;

void check(bool condition) {
  if (!condition) std::abort();
}

bool isCleanPath(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  if (path == "/") return true;
  if (path.back() == '/') return false;
  std::size_t start = 1;
  // For "/a/b" the parts start at 1 and 3, then start becomes 5, past the size of 4, and the loop
  // ends. A doubled slash shows up as an empty part.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string_view part(path.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    // Bytes from 0x80 up are allowed; without the cast, a signed char would make them negative and
    // so below 0x20.
    for (char byte : part)
      if (static_cast<unsigned char>(byte) < 0x20 ||
          forbiddenBytes.find(byte) != std::string_view::npos)
        return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const char* directory = currentDirectories[bytes[0] % currentDirectories.size()];
  std::string_view name(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  tintwell::testing::MemoryFileSystem files;
  files.setCurrentDirectory(directory ? std::optional<std::string>(directory) : std::nullopt);

  std::string resolved;
  try {
    resolved = tintwell::resolveName(name, files);
  } catch (const tintwell::RunError& error) {
    switch (error.code()) {
      case ErrorCode::badFileNameOrNumber:
        check(name.empty());
        break;
      case ErrorCode::deviceUnavailable:
        // Either a drive-like prefix such as "C:", or a relative name with no directory to start
        // from.
        check((name.size() >= 2 && name[1] == ':') ||
              (!directory && name.front() != '/' && name.front() != '\\'));
        break;
      case ErrorCode::badFileName:
        break;
      default:
        // Any other error code for a name is a failure.
        check(false);
    }
    return 0;
  }
  check(!name.empty());
  check(isCleanPath(resolved));
  if (resolved.size() <= longestName) check(tintwell::resolveName(resolved, files) == resolved);
  return 0;
}
