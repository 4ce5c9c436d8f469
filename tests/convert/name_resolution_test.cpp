// SPDX-License-Identifier: MIT
#include "convert/name_resolution.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/run_error.h"
#include "support/failure.h"
#include "support/memory_file_system.h"

namespace tintwell {
namespace {

using testing::failureOf;
using testing::MemoryFileSystem;

TEST(NameResolutionTest, ResolvesOrRefusesNames) {
  struct Case {
    std::string name;
    std::string resolved;  // empty: fails with `code`
    ErrorCode code = ErrorCode::badFileName;
  };
  const Case cases[] = {
      {"news.txt", "/work/news.txt"},
      {"News.TXT", "/work/News.TXT"},  // no upper-casing here
      {"/abs/a.b", "/abs/a.b"},
      {"sub\\deep/x.txt", "/work/sub/deep/x.txt"},
      {"./a/../b.txt", "/work/b.txt"},
      {"../up.txt", "/up.txt"},
      {"bulletin10", "/work/bulletin10"},  // no eight-dot-three form
      {"a//b", "/work/a/b"},
      {"", "", ErrorCode::badFileNameOrNumber},
      {"c:news.txt", "", ErrorCode::deviceUnavailable},
      {"C:\\news.txt", "", ErrorCode::deviceUnavailable},
      {"../../../x", "", ErrorCode::badFileName},
      {"/..", "", ErrorCode::badFileName},
      {"bulletin10.txt.bak", ""},
      {".hidden", ""},
      {"dir/.cfg/x", ""},
      {"...", ""},
      {"a*.txt", ""},
      {"a?.txt", ""},
      {"tab\there", ""},
      {"ab:c", ""},
      {"a\"b", ""},
      {"a+b", ""},
      {"a,b", ""},
      {"a;b", ""},
      {"a<b", ""},
      {"a=b", ""},
      {"a>b", ""},
      {"a[b", ""},
      {"a]b", ""},
      {"a|b", ""},
      {std::string(129, 'n'), "/work/" + std::string(129, 'n')},
      {std::string(130, 'n'), ""},
      {"/" + std::string(128, 'n'), "/" + std::string(128, 'n')},
      {"/" + std::string(129, 'n'), ""},
      {std::string(130, 'n') + "/..", "/work"},
  };
  for (const Case& c : cases) {
    MemoryFileSystem files;
    std::string resolved;
    std::optional<ErrorCode> failure = failureOf([&] { resolved = resolveName(c.name, files); });
    if (c.resolved.empty()) {
      EXPECT_EQ(failure, c.code) << c.name;
    } else {
      EXPECT_EQ(failure, std::nullopt) << c.name;
      EXPECT_EQ(resolved, c.resolved) << c.name;
    }
  }
}

// The checks look at the name as written, not at where the run happens to be.
TEST(NameResolutionTest, TheCurrentDirectoryIsNotChecked) {
  MemoryFileSystem files("/home/u/.config/" + std::string(200, 'd'));
  EXPECT_EQ(resolveName("a.txt", files), "/home/u/.config/" + std::string(200, 'd') + "/a.txt");
  files.setCurrentDirectory(std::nullopt);
  EXPECT_EQ(failureOf([&] { resolveName("a.txt", files); }), ErrorCode::deviceUnavailable);
  EXPECT_EQ(resolveName("/a.txt", files), "/a.txt");
  // A bare name is put behind the folder's parts, however the folder is written.
  files.setCurrentDirectory("/");
  EXPECT_EQ(resolveName("a.txt", files), "/a.txt");
  EXPECT_EQ(failureOf([&] { resolveName("..", files); }), ErrorCode::badFileName);
  files.setCurrentDirectory("/w//x/");
  EXPECT_EQ(resolveName("a.txt", files), "/w/x/a.txt");
  EXPECT_EQ(resolveName("..", files), "/w");
}

// A doubled slash anywhere in a long folder, at each place a word of it may begin
// or end, is an empty part; a bare name goes behind the folder's parts.
TEST(NameResolutionTest, AFolderWithADoubledSlashAnywhereIsReadByItsParts) {
  const std::string folder = "/aaaaaa/bbbbbbb/ccccccc/dd/e";
  MemoryFileSystem files(folder);
  for (std::size_t at = 0; at < folder.size(); ++at) {
    if (folder[at] != '/') continue;
    files.setCurrentDirectory(folder.substr(0, at) + "/" + folder.substr(at));
    EXPECT_EQ(resolveName("a.txt", files), folder + "/a.txt") << "a slash doubled at " << at;
  }
  files.setCurrentDirectory(folder + "/");
  EXPECT_EQ(resolveName("a.txt", files), folder + "/a.txt");
  files.setCurrentDirectory(folder);
  EXPECT_EQ(resolveName("a.txt", files), folder + "/a.txt");
}

}  // namespace
}  // namespace tintwell
