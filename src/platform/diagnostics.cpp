// SPDX-License-Identifier: MIT
#include "platform/diagnostics.h"

#include <cstring>

namespace tintwell {

WriteResult tell(ProgramOutput& errors, const Diagnostic& message) {
  return errors.write(message.line());
}

WriteResult tell(ProgramOutput& errors, const std::vector<Diagnostic>& messages) {
  return errors.write(linesOf(messages));
}

Diagnostic writeError(int error) {
  return Diagnostic("write error: ", std::strerror(error));
}

}  // namespace tintwell
