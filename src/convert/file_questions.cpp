// SPDX-License-Identifier: MIT
#include "convert/file_questions.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tintwell {
namespace {

// As the system follows links: more hops than this are a loop.
constexpr int mostLinkHops = 40;

bool isFolder(FileSystem& files, const std::string& path) {
  const FileStatus found = files.status(path);
  return found.fault == FileFault::none && found.kind == FileKind::directory;
}

// A relative target is taken from the link's own folder.
std::optional<std::string> linkTarget(FileSystem& files, const std::string& link) {
  std::optional<std::string> target = files.readLink(link);
  if (!target || target->starts_with('/')) return target;
  return folderOf(link) + "/" + *target;
}

}  // namespace

Presence examine(FileSystem& files, const std::string& path) {
  const FileStatus found = files.status(path);
  if (found.fault == FileFault::none) {
    if (found.kind == FileKind::directory) return {FileFault::accessDenied};
    if (files.mayAccess(path, readAccess) != FileFault::none) {
      if (FileFault refused = files.mayAccess(path, writeAccess); refused != FileFault::none)
        return {refused};
    }
    return {FileFault::none, true, found.size};
  }
  if (found.fault != FileFault::notFound) return {found.fault};
  if (FileFault refused = folderTakesNewFile(files, path); refused != FileFault::none)
    return {refused};
  return {};
}

OutputFacts describeOutput(FileSystem& files, const std::string& path) {
  OutputFacts facts;
  std::string at = path;
  for (int hop = 0; hop <= mostLinkHops; ++hop) {
    const FileStatus found = files.linkStatus(at);
    if (found.fault != FileFault::none) {
      facts.finalPath = at;
      if (found.fault != FileFault::notFound) facts.fault = found.fault;
      return facts;
    }
    if (found.kind == FileKind::symbolicLink) {
      std::optional<std::string> target = linkTarget(files, at);
      if (!target) {
        facts.fault = FileFault::other;
        return facts;
      }
      at = std::move(*target);
      continue;
    }
    facts.exists = true;
    facts.finalPath = at;
    facts.regular = found.kind == FileKind::regular;
    facts.directory = found.kind == FileKind::directory;
    facts.writable = files.mayAccess(at, writeAccess) == FileFault::none;
    const std::vector<FileIdentity> streams = files.standardStreams();
    facts.standardStream =
        std::find(streams.begin(), streams.end(), found.identity) != streams.end();
    facts.status = found;
    return facts;
  }
  facts.fault = FileFault::other;  // a loop of links
  return facts;
}

FileFault folderTakesNewFile(FileSystem& files, const std::string& path) {
  const std::string folder = folderOf(path);
  if (!isFolder(files, folder)) return FileFault::pathNotFound;
  if (FileFault refused = files.mayAccess(folder, writeAccess | searchAccess);
      refused != FileFault::none)
    return refused;
  if (!files.hasRoomForFile(folder)) return FileFault::noRoomForEntry;
  return FileFault::none;
}

}  // namespace tintwell
