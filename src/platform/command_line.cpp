// SPDX-License-Identifier: MIT
#include "platform/command_line.h"

#include <getopt.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "core/shown_bytes.h"

namespace tintwell {
namespace {

// The values getopt_long gives for the options that have no short form.
constexpr int lfOption = 256;
constexpr int checkOption = 257;
constexpr int sauceOption = 258;
constexpr int viewOption = 259;
constexpr int colourOption = 260;
constexpr int codesOption = 261;
constexpr int resetOption = 262;

constexpr const char* shortOptions = ":c:C:nqmkhVuw::";

constexpr std::array<option, 19> longOptions = {{
    {"config", required_argument, nullptr, 'c'},
    {"directory", required_argument, nullptr, 'C'},
    {"no-wait", no_argument, nullptr, 'n'},
    {"quiet", no_argument, nullptr, 'q'},
    {"mute", no_argument, nullptr, 'm'},
    {"lf", no_argument, nullptr, lfOption},
    {"keep-going", no_argument, nullptr, 'k'},
    {"check", no_argument, nullptr, checkOption},
    {"utf8", no_argument, nullptr, 'u'},
    {"wrap", optional_argument, nullptr, 'w'},
    {"sauce", no_argument, nullptr, sauceOption},
    {"codes", required_argument, nullptr, codesOption},
    {"reset", no_argument, nullptr, resetOption},
    {"view", no_argument, nullptr, viewOption},
    {"color", required_argument, nullptr, colourOption},
    {"colour", required_argument, nullptr, colourOption},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
}};

const option* longOptionOf(int value) {
  for (const option& entry : longOptions)
    if (entry.name != nullptr && entry.val == value) return &entry;
  return nullptr;
}

// Quoted, with every byte that would not show as itself written \xNN: a message
// stays one line and never reaches the terminal as a control sequence.
std::string quoted(const std::string& text) {
  return "'" + shownBytes(text) + "'";
}

// The option as the user wrote it: its long form up to any "=", or its letter.
std::string writtenName(const char* lastArgument, int value) {
  const std::string argument = lastArgument;
  if (argument.starts_with("--")) return argument.substr(0, argument.find('='));
  return std::string("-") + static_cast<char>(value);
}

// getopt_long's '?': an unknown option, or an argument given to a long option that takes none.
UsageError refused(const char* lastArgument) {
  if (optopt == 0) return {"unknown option " + quoted(writtenName(lastArgument, 0))};
  if (const option* known = longOptionOf(optopt))
    return {"option " + quoted(std::string("--") + known->name) + " takes no argument"};
  return {"unknown option " + quoted(std::string("-") + static_cast<char>(optopt))};
}

// The COLS of --wrap=COLS: 20 to 255, 79 when none is given; 0 when it is none of
// them.
int wrapWidth(const char* given) {
  if (given == nullptr) return defaultWrap;
  const std::string text = given;
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  const int width = std::stoi(text);
  return width >= narrowestWrap && width <= widestWrap ? width : 0;
}

// A stray argument right after a bare --wrap is most likely its width.
std::string strayArgument(int argc, char* const argv[], int at) {
  std::string message = "unexpected argument " + quoted(argv[at]);
  const std::string before = at > 1 && at <= argc ? argv[at - 1] : "";
  if ((before == "-w" || before == "--wrap") && wrapWidth(argv[at]) != 0)
    message += " (a width goes right after the option: -w" + std::string(argv[at]) +
               " or --wrap=" + argv[at] + ")";
  return message;
}

// The WHEN of --color=WHEN, or nothing when it is none of the three.
std::optional<ViewColour> viewColour(const std::string& when) {
  if (when == "auto") return ViewColour::automatic;
  if (when == "always") return ViewColour::always;
  if (when == "never") return ViewColour::never;
  return std::nullopt;
}

// Applies an option to the settings; a refusal when its argument is not one it takes.
std::optional<UsageError> apply(int value, const char* lastArgument, RunSettings& settings) {
  switch (value) {
    case 'c':
      settings.configurationFile = optarg;
      break;
    case 'C':
      settings.directory = optarg;
      break;
    case 'n':
      settings.noWait = true;
      break;
    case 'q':
      settings.quiet = true;
      settings.noWait = true;
      break;
    case 'm':
      settings.mute = true;
      break;
    case lfOption:
      settings.lfEndsLine = true;
      break;
    case 'k':
      settings.keepGoing = true;
      break;
    case checkOption:
      settings.check = settings.quiet = settings.noWait = true;
      break;
    case 'u':
      settings.utf8 = true;
      break;
    case 'w':
      settings.wrapColumns = wrapWidth(optarg);
      if (settings.wrapColumns == 0)
        return UsageError{"option " + quoted(writtenName(lastArgument, value)) +
                          " takes a width from " + std::to_string(narrowestWrap) + " to " +
                          std::to_string(widestWrap) + ", not " + quoted(optarg)};
      break;
    case sauceOption:
      settings.sauce = true;
      break;
    case codesOption:
      if (std::optional<ColourCodes> codes = colourCodesNamed(optarg)) {
        settings.codes = *codes;
        break;
      }
      return UsageError{"option '--codes' takes pipe, pcboard or none, not " + quoted(optarg)};
    case resetOption:
      settings.reset = true;
      break;
  }
  return std::nullopt;
}

// The column where --help's option meanings start, and the exit statuses' meanings.
constexpr std::size_t optionMeaningColumn = 24;
constexpr std::size_t statusMeaningColumn = 11;

// Each row indented by two, the lines of its meaning from `column` on; a name too
// long for its column has its meaning start on the line below.
template <std::size_t size>
std::string helpRows(const std::array<HelpRow, size>& rows, std::size_t column) {
  std::string text;
  for (const HelpRow& row : rows) {
    std::string line = "  " + std::string(row.name);
    if (line.size() + 2 > column) {
      text += line + "\n";
      line.clear();
    }
    std::size_t start = 0;
    while (start <= row.meaning.size()) {
      const std::size_t end = std::min(row.meaning.find('\n', start), row.meaning.size());
      line.resize(column, ' ');
      text += line + std::string(row.meaning.substr(start, end - start)) + "\n";
      line.clear();
      start = end + 1;
    }
  }
  return text;
}

}  // namespace

std::string helpText() {
  return "Usage: tintwell [OPTION]...\n"
         "Convert the text bulletins listed in tintwell.cfg into ANSI colour files for\n"
         "bulletin board systems.\n"
         "\n" +
         helpRows(helpOptions, optionMeaningColumn) +
         "\n"
         "Exit status:\n" +
         helpRows(helpExitStatuses, statusMeaningColumn) +
         "\n"
         "Examples:\n" +
         helpRows(helpExamples, optionMeaningColumn) +
         "\n"
         "Full documentation: man tintwell\n";
}

std::string versionText(std::string_view version, std::string_view copyright) {
  return "tintwell " + std::string(version) + "\n" + std::string(copyright) +
         ".\n"
         "License MIT: <https://spdx.org/licenses/MIT.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

CommandLine parseCommandLine(int argc, char* const argv[]) {
  RunSettings settings;
  bool view = false;
  std::optional<std::string> colourGiven;  // as written, when given
  ViewColour colour = ViewColour::automatic;
  optind = 0;  // a fresh start, also after an earlier parse
  opterr = 0;  // the messages are the program's own
  int value;
  while ((value = getopt_long(argc, argv, shortOptions, longOptions.data(), nullptr)) != -1) {
    if (value == 'h') return ShowHelp{};
    if (value == 'V') return ShowVersion{};
    if (value == ':')
      return UsageError{"option " + quoted(writtenName(argv[optind - 1], optopt)) +
                        " needs an argument"};
    if (value == '?') return refused(argv[optind - 1]);
    if (value == viewOption) {
      view = true;
      continue;
    }
    if (value == colourOption) {
      // "--color=WHEN" is one argument, "--color WHEN" two.
      const bool joined = std::string_view(argv[optind - 1]).starts_with("--");
      colourGiven = writtenName(argv[optind - (joined ? 1 : 2)], value);
      const std::optional<ViewColour> when = viewColour(optarg);
      if (!when)
        return UsageError{"option " + quoted(*colourGiven) + " takes auto, always or never, not " +
                          quoted(optarg)};
      colour = *when;
      continue;
    }
    if (std::optional<UsageError> refusal = apply(value, argv[optind - 1], settings))
      return *refusal;
  }
  if (view) {
    if (optind == argc) return UsageError{"option '--view' needs a FILE"};
    return ViewFiles{std::vector<std::string>(argv + optind, argv + argc), settings.directory,
                     colour};
  }
  if (colourGiven) return UsageError{"option " + quoted(*colourGiven) + " goes with '--view'"};
  if (optind < argc) return UsageError{strayArgument(argc, argv, optind)};
  return settings;
}

}  // namespace tintwell
