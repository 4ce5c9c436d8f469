// SPDX-License-Identifier: MIT
#include "convert/name_resolution.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/file_system.h"
#include "core/run_error.h"

namespace tintwell {
namespace {

bool isSeparator(char byte) {
  return byte == '/' || byte == '\\';
}

bool isForbidden(char byte) {
  return static_cast<unsigned char>(byte) < 0x20 ||
         forbiddenNameBytes.find(byte) != std::string_view::npos;
}

std::vector<std::string_view> splitParts(std::string_view path, bool backslashSeparates) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    bool ends = i == path.size() || path[i] == '/' || (backslashSeparates && path[i] == '\\');
    if (!ends) continue;
    if (i > start) parts.push_back(path.substr(start, i - start));
    start = i + 1;
  }
  return parts;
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

std::size_t writtenLength(bool absolute, const std::vector<std::string_view>& parts) {
  std::size_t length = absolute ? 1 : 0;
  for (std::string_view part : parts) length += part.size();
  if (parts.size() > 1) length += parts.size() - 1;
  return length;
}

// The current directory's parts, or 68 when it cannot be learnt.
std::vector<std::string_view> currentParts(const DirectoryResult& directory,
                                           std::string_view name) {
  if (directory.fault != FileFault::none || !directory.path.starts_with('/'))
    raiseRunError(ErrorCode::deviceUnavailable, name,
                  {.currentDirectory = true, .systemError = directory.fault.systemError});
  return splitParts(directory.path, false);
}

}  // namespace

std::string resolveName(std::string_view name, FileSystem& files) {
  if (name.empty()) raiseRunError(ErrorCode::badFileNameOrNumber, name);
  // There are no drives on this platform, so a drive prefix names one that is not there.
  if (name.size() >= 2 && name[1] == ':')
    raiseRunError(ErrorCode::deviceUnavailable, name, FailureCause{.nameRule = NameRule::drive});
  bool absolute = isSeparator(name.front());
  DirectoryResult directory;
  std::vector<std::string_view> base;
  if (!absolute) {
    directory = files.currentDirectory();
    base = currentParts(directory, name);
  }
  if (auto byte = std::find_if(name.begin(), name.end(), isForbidden); byte != name.end())
    refuseName(name, NameRule::forbiddenByte, *byte);

  // The checks apply to the name as written, never to the current directory in front.
  std::vector<std::string_view> written;
  for (std::string_view part : splitParts(name, true)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!written.empty()) {
        written.pop_back();
      } else if (!base.empty()) {
        base.pop_back();
      } else {
        refuseName(name, NameRule::aboveRoot);
      }
      continue;
    }
    if (const NameRule broken = brokenPartRule(part); broken != NameRule::none)
      refuseName(name, broken);
    written.push_back(part);
  }
  if (writtenLength(absolute, written) > longestName) refuseName(name, NameRule::tooLong);

  std::string resolved;
  for (std::string_view part : base) (resolved += '/') += part;
  for (std::string_view part : written) (resolved += '/') += part;
  return resolved.empty() ? "/" : resolved;
}

}  // namespace tintwell
