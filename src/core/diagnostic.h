// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/shown_bytes.h"

namespace tintwell {

// One message for stderr, made of the program's own words and the variable parts
// between them. Only a string literal is taken as the program's own words; every
// other text (a name, what the user wrote, the system's reason) is shown with
// shownBytes, so a message stays one line and never reaches the terminal as a
// control sequence, whoever built it.
class Diagnostic {
 public:
  Diagnostic() = default;
  template <class... Parts>
  explicit Diagnostic(const Parts&... parts) {
    (add(parts), ...);
  }

  // The message after "tintwell: ", without its line end.
  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  // The line as stderr gets it: "tintwell: " + the text + "\n", then the hint.
  std::string line() const {
    if (text_.empty()) return {};
    return "tintwell: " + text_ + "\n" + hint_;
  }
  // A line of advice under the message, in the program's own words.
  template <std::size_t size>
  Diagnostic& withHint(const char (&words)[size]) {
    (hint_ += words) += "\n";
    return *this;
  }

  bool operator==(const Diagnostic&) const = default;

 private:
  template <std::size_t size>
  void add(const char (&words)[size]) {
    text_ += words;
  }
  void add(std::string_view variable) { text_ += shownBytes(variable); }
  void add(const Diagnostic& part) { text_ += part.text_; }
  template <std::integral Number>
  void add(Number number) {
    text_ += std::to_string(number);
  }

  std::string text_;
  std::string hint_;
};

// The messages' lines, one after another.
inline std::string linesOf(const std::vector<Diagnostic>& messages) {
  std::string lines;
  for (const Diagnostic& message : messages) lines += message.line();
  return lines;
}

}  // namespace tintwell
