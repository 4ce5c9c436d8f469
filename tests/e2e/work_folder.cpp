// SPDX-License-Identifier: MIT
#include "work_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace tintwell::e2e {

// Makes a uniquely named folder under the system's temporary directory, reads and writes whole
// files in it as unchanged bytes, and deletes it with the object.
WorkFolder::WorkFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tintwell-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a work folder");
  path_ = pattern;
}

WorkFolder::~WorkFolder() {
  // The error code form keeps a failed removal from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WorkFolder::write(const std::string& name, std::string_view bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + name);
}

std::optional<std::string> WorkFolder::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  // A file that cannot be opened gives nothing, while an empty one gives an empty string.
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tintwell::e2e
