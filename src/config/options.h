// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/diagnostic.h"
#include "core/run_settings.h"

namespace tintwell {

// What the options of a command line ask for: a run with its settings, or one of
// the things the program does instead.
struct CommandLineRequest {
  RunSettings settings;
  bool help = false;
  bool version = false;
  bool view = false;
  // --view's colours, when --color says.
  std::optional<ViewColour> viewColour;
};

// What an option takes after it: nothing, an argument (attached, or the next word),
// or an argument only when attached ("-w72", "--wrap=72").
enum class OptionArgument { none, required, optional };

// What an option does to what it is given; nothing when it takes the argument, else
// what it would take ("a width from 20 to 255").
using RunOptionApply = std::optional<std::string_view> (*)(CommandLineRequest&,
                                                           std::optional<std::string_view>);
using EntryOptionApply = std::optional<std::string_view> (*)(EntryOptions&,
                                                             std::optional<std::string_view>);

// One option, as the parser, --help, the manual's check and the completion know it.
// An option of the whole run has `toRun` and may only stand on the command line;
// an option of an entry has `toEntry` and stands on the command line (for every
// entry) or at the end of a configuration line (for its own).
struct OptionRow {
  std::string_view longName;
  char shortName;  // 0: none
  OptionArgument argument;
  // What --help shows after the name: "FILE" for "=FILE", "COLS" for "[=COLS]";
  // for an option without an argument, the words that follow it ("FILE...").
  std::string_view argumentName;
  std::string_view help;  // lines after the first continue under it
  RunOptionApply toRun = nullptr;
  EntryOptionApply toEntry = nullptr;
  // Another long name of the same option, which --help tells in `help`.
  std::string_view alias = {};

  bool forEntries() const { return toEntry != nullptr; }
};

// Every option, in --help's order: the run's, then the entries'.
std::span<const OptionRow> optionTable();

// One word of options as the parser found it, in order: an option with its argument,
// an operand (a word that is no option), or a refusal of what was written.
struct OptionWord {
  enum class Kind {
    option,
    operand,
    unknown,          // `written`: no option has that name
    ambiguous,        // `written`: the beginning of several long names
    needsArgument,    // `row`'s argument is missing
    takesNoArgument,  // `row` was given one with "="
  };
  Kind kind = Kind::option;
  const OptionRow* row = nullptr;  // for `option`, `needsArgument`, `takesNoArgument`
  std::string written;  // the option as written (its long form up to "="), or the operand
  std::optional<std::string> argument;
};

// Reads words as a command line does: short options alone or grouped ("-nm",
// "-cFILE"), long ones by name or by a beginning only they have, "=" or the next word
// for an argument, operands anywhere and every word after "--" an operand.
std::vector<OptionWord> readOptionWords(std::span<const std::string_view> words);

// The long names that begin with `written`'s name ("--no-w": --no-wait and --no-wrap).
std::vector<std::string_view> longNamesBeginning(std::string_view written);

// The refusal of an option word, or of its argument (`wanted`: what it takes), in
// words with the quotes of where it was written: ' on the command line, " in the
// configuration.
Diagnostic refusalOf(const OptionWord& word, std::string_view quote,
                     std::optional<std::string_view> wanted = std::nullopt);

// The refusal of the operand words[at] where no operand is taken ("unexpected
// argument" or "field", the noun), with a hint where it is a width that was meant
// for a bare --wrap before it.
Diagnostic strayRefusal(std::span<const OptionWord> words, std::size_t at, std::string_view noun,
                        std::string_view quote);

// A configuration line's own options applied to its entry's: nothing when they are
// all options of an entry, written as they are on the command line; else why not.
std::optional<Diagnostic> applyEntryOptions(std::span<const std::string> fields,
                                            EntryOptions& options);

}  // namespace tintwell
