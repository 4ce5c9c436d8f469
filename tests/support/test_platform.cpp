// SPDX-License-Identifier: MIT
#include "support/test_platform.h"

namespace tintwell::testing {

// Gathers the in-memory devices into one Platform; it is declared last, so they are constructed
// before it.
TestPlatform::TestPlatform(FileSystem& files, TerminalFacts facts)
    : platform{display, keyboard, clock, toneOutput, files, std::move(facts)} {}

TerminalFacts monochromeFacts() {
  return TerminalFacts{std::string("1"), std::nullopt};
}

}  // namespace tintwell::testing
