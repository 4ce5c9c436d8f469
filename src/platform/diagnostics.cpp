// SPDX-License-Identifier: MIT
#include "platform/diagnostics.h"

namespace tintwell {

// Each overload turns its diagnostics into text, makes one write and returns that write's result
// unchanged.
WriteResult tell(ProgramOutput& errors, const Diagnostic& message) {
  return errors.write(message.line());
}

WriteResult tell(ProgramOutput& errors, const std::vector<Diagnostic>& messages) {
  return errors.write(linesOf(messages));
}

}  // namespace tintwell
