// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tintwell {

// The bytes of a real file, exactly; empty for a missing one.
inline std::string bytesOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A fresh folder under the system's temporary directory, removed with all it holds
// (even when a test took its write bits away).
class RealFolder {
 public:
  RealFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tintwell-test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~RealFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  RealFolder(const RealFolder&) = delete;
  RealFolder& operator=(const RealFolder&) = delete;
  // Empty when no folder could be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A test in a fresh folder.
class RealFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder.empty()); }
  std::string path(const std::string& name) const {
    return (std::filesystem::path(folder) / name).string();
  }
  void writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string contentOf(const std::string& name) const { return bytesOfFile(path(name)); }

 private:
  RealFolder made_;

 protected:
  const std::string folder = made_.path();
};

// A test in a fresh folder that is its current directory, as a run's own folder is;
// the one before comes back after it.
class RealFolderRunTest : public RealFolderTest {
 protected:
  void SetUp() override {
    RealFolderTest::SetUp();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder);
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

}  // namespace tintwell
