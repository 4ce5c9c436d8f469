// SPDX-License-Identifier: MIT
#include "config/command_line.h"

#include <algorithm>

#include "config/options.h"

namespace tintwell {
namespace {

// The column where --help's option meanings start, and the exit statuses' meanings.
constexpr std::size_t optionMeaningColumn = 24;
// Used for the exit status rows, whose names are much shorter than the options'.
constexpr std::size_t statusMeaningColumn = 11;

// The row indented by two, the lines of its meaning from `column` on; a name too
// long for its column has its meaning start on the line below.
std::string helpRow(std::string_view name, std::string_view meaning, std::size_t column) {
  std::string text;
  std::string line = "  " + std::string(name);
  // At least two spaces must separate name and meaning. With column 24, a name of up to 20
  // characters shares its line, since the indent makes it 22.
  if (line.size() + 2 > column) {
    text += line + "\n";
    line.clear();
  }
  std::size_t start = 0;
  // The `<=` lets an empty meaning still give one row, so the name is not lost.
  while (start <= meaning.size()) {
    const std::size_t end = std::min(meaning.find('\n', start), meaning.size());
    // On the first line this pads after the name; on later ones the line is empty, so it pads the
    // whole column.
    line.resize(column, ' ');
    text += line + std::string(meaning.substr(start, end - start)) + "\n";
    line.clear();
    start = end + 1;
  }
  return text;
}

// "-c, --config=FILE", "    --lf", "-w, --wrap[=COLS]", "    --view FILE...".
std::string shownName(const OptionRow& row) {
  // Three spaces take the place of "-c,", so the long names line up whether or not there is a
  // short one.
  std::string name = row.shortName != 0 ? std::string{'-', row.shortName, ','} : "   ";
  (name += " --") += row.longName;
  switch (row.argument) {
    case OptionArgument::required:
      (name += "=") += row.argumentName;
      break;
    case OptionArgument::optional:
      ((name += "[=") += row.argumentName) += "]";
      break;
    case OptionArgument::none:
      // An option without an argument of its own can still show a name, as --view does for the
      // files that follow as operands.
      if (!row.argumentName.empty()) (name += " ") += row.argumentName;
      break;
  }
  return name;
}

// Rows keep the option table's order; the flag picks either the options for the whole run or those
// an entry can take as well.
std::string optionRows(bool forEntries) {
  std::string text;
  for (const OptionRow& row : optionTable())
    if (row.forEntries() == forEntries)
      text += helpRow(shownName(row), row.help, optionMeaningColumn);
  return text;
}

// The run the options ask for, once they are all taken: --view's files, or the
// settings when nothing else is left over.
CommandLine runOf(const CommandLineRequest& request, const std::vector<OptionWord>& words) {
  std::vector<std::string> operands;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (words[at].kind != OptionWord::Kind::operand) continue;
    // Without --view the first operand refuses the command line. The options have all been applied
    // by now, so files may stand before --view as well as after it.
    if (!request.view) return UsageError{strayRefusal(words, at, "argument", "'")};
    operands.push_back(words[at].written);
  }
  if (request.view && operands.empty())
    return UsageError{Diagnostic("option '--view' needs a FILE")};
  // Only the directory and the viewer's colour are carried over from the request; other settings
  // have no effect on this result.
  if (request.view)
    return ViewFiles{std::move(operands), request.settings.directory,
                     request.viewColour.value_or(ViewColour::automatic)};
  // An option of the viewer's that came without it.
  for (const OptionWord& word : words)
    if (word.row != nullptr && word.row->help.starts_with("with --view"))
      return UsageError{Diagnostic("option '", word.written, "' goes with '--view'")};
  // A viewer's option is recognised by its help text starting "with --view", so rewording that
  // help in the option table changes what is refused before this point.
  return request.settings;
}

}  // namespace

std::string helpText() {
  std::string text =
      "Usage: tintwell [OPTION]...\n"
      "Convert the text bulletins listed in tintwell.cfg into ANSI colour files for\n"
      "bulletin board systems.\n"
      "\n";
  text += optionRows(false);
  text +=
      "\n"
      "For every entry, or for one entry at the end of its configuration line\n"
      "(news.txt news.ans yellow blue -u -w72):\n";
  text += optionRows(true);
  text += "\nExit status:\n";
  for (const HelpRow& row : helpExitStatuses)
    text += helpRow(row.name, row.meaning, statusMeaningColumn);
  text += "\nExamples:\n";
  for (const HelpRow& row : helpExamples)
    text += helpRow(row.name, row.meaning, optionMeaningColumn);
  return text + "\nFull documentation: man tintwell\n";
}

std::string versionText(std::string_view version, std::string_view copyright) {
  return "tintwell " + std::string(version) + "\n" + std::string(copyright) +
         ".\n"
         "License MIT: <https://spdx.org/licenses/MIT.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

CommandLine parseCommandLine(int argc, char* const argv[]) {
  // The min keeps the start from passing the end when argc is 0; the list is then empty, as it is
  // with the program name alone.
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const std::vector<OptionWord> words = readOptionWords(arguments);
  CommandLineRequest request;
  for (const OptionWord& word : words) {
    // Operands wait for runOf, because a later --view may make them valid.
    if (word.kind == OptionWord::Kind::operand) continue;
    if (word.kind != OptionWord::Kind::option) return UsageError{refusalOf(word, "'")};
    // The handler stores the value in the request and returns nothing, or returns what was wanted
    // instead, which goes into the refusal.
    const std::optional<std::string_view> wanted =
        word.row->forEntries() ? word.row->toEntry(request.settings.entry, word.argument)
                               : word.row->toRun(request, word.argument);
    if (wanted) return UsageError{refusalOf(word, "'", wanted)};
    // Testing after each option makes the order count: a bad option before --help is refused,
    // while one after it is never looked at here.
    if (request.help) return ShowHelp{};
    if (request.version) return ShowVersion{};
  }
  return runOf(request, words);
}

}  // namespace tintwell
