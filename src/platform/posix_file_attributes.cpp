// SPDX-License-Identifier: MIT
// The file system's extended attributes (access control lists among them), read
// from one file and given to another.
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>

#include "platform/errno_faults.h"
#include "platform/posix_file_system.h"

namespace tintwell {
namespace {

// A list or a value whose size may change between the question and the answer is
// asked for again, a few times. Nothing, with errno set, when the system refuses.
template <typename Call>
std::optional<std::string> sized(Call call) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = call(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t got = call(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<std::size_t>(got));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
  return std::nullopt;
}

// The names of a list as the system gives it, each ended by a NUL.
std::vector<std::string> namesIn(const std::string& list) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = std::min(list.find('\0', at), list.size());
    if (end > at) names.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return names;
}

bool wanted(const FileAttributes& attributes, const std::string& name) {
  return std::any_of(attributes.begin(), attributes.end(),
                     [&](const auto& attribute) { return attribute.first == name; });
}

}  // namespace

std::optional<FileAttributes> PosixFileSystem::attributes(const std::string& path) {
  const char* file = systemPath(path);
  std::optional<std::string> list =
      sized([&](char* into, std::size_t size) { return ::listxattr(file, into, size); });
  if (!list) {
    if (errno == ENOTSUP) return FileAttributes{};
    return std::nullopt;
  }
  FileAttributes found;
  for (const std::string& name : namesIn(*list)) {
    std::optional<std::string> value = sized(
        [&](char* into, std::size_t size) { return ::getxattr(file, name.c_str(), into, size); });
    if (value) {
      found.emplace_back(name, std::move(*value));
    } else if (errno != ENODATA) {  // gone meanwhile: not there
      return std::nullopt;
    }
  }
  return found;
}

// What the file has already (an ACL its folder gives new files) and is not asked for
// goes. A value the system will not set is no fault where the file has it already.
FaultReport PosixFileSystem::setAttributes(FileHandle handle, const FileAttributes& attributes) {
  if (directionOf(handle) != Direction::writing) return FileFault::other;
  std::optional<std::string> list =
      sized([&](char* into, std::size_t size) { return ::flistxattr(handle, into, size); });
  if (!list && errno != ENOTSUP) return reportOf(errno, SystemCall::create);
  for (const std::string& name : namesIn(list.value_or(std::string())))
    if (!wanted(attributes, name) && ::fremovexattr(handle, name.c_str()) != 0 && errno != ENODATA)
      return reportOf(errno, SystemCall::create);
  for (const auto& [name, value] : attributes) {
    if (::fsetxattr(handle, name.c_str(), value.data(), value.size(), 0) == 0) continue;
    const int error = errno;
    // A lambda takes the name by a pointer of its own: clang 14 cannot capture a
    // structured binding.
    const char* const attributeName = name.c_str();
    std::optional<std::string> has = sized([&](char* into, std::size_t size) {
      return ::fgetxattr(handle, attributeName, into, size);
    });
    if (!has || *has != value) return reportOf(error, SystemCall::create);
  }
  return FileFault::none;
}

}  // namespace tintwell
