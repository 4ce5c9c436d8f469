// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>

#include "control/run.h"
#include "support/memory_file_system.h"
#include "support/test_platform.h"

namespace tintwell::testing {

// The lines, each ended with CR LF, as a configuration or a bulletin holds them.
inline std::string crlfLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A run on in-memory devices, with its console open to inspection.
struct RunFixture {
  explicit RunFixture(TerminalFacts facts = {}, RunSettings settings = {})
      : devices(files, std::move(facts)), run(devices.platform, std::move(settings)) {}

  // The characters of a row from one column to another.
  std::string text(int row, int firstColumn, int lastColumn) const {
    std::string result;
    for (int column = firstColumn; column <= lastColumn; ++column)
      result += static_cast<char>(run.console.cellAt(row, column).character);
    return result;
  }
  std::uint8_t attribute(int row, int column) const {
    return run.console.cellAt(row, column).attribute;
  }

  MemoryFileSystem files;
  TestPlatform devices;
  Run run;
};

}  // namespace tintwell::testing
