// SPDX-License-Identifier: MIT
#include "config/options.h"

#include <array>
#include <charconv>

namespace tintwell {
namespace {

using Argument = std::optional<std::string_view>;
using Taken = std::optional<std::string_view>;

// wrapWidth's callers return this as what --wrap would take, and refusalOf sets it after "takes",
// as in: option "-w" takes a width from 20 to 255, not "12".
constexpr std::string_view wrapWidths = "a width from 20 to 255";
// The sentence spells the limits out in digits, so changing either constant stops the build until
// the text is changed with it.
static_assert(narrowestWrap == 20 && widestWrap == 255, "wrapWidths names the widths");

// The COLS of --wrap=COLS: 20 to 255, 79 when none is given; 0 when it is none of
// them.
int wrapWidth(Argument given) {
  if (!given) return defaultWrap;
  int width = 0;
  const char* end = given->data() + given->size();
  // from_chars skips no blanks and takes no "+", so " 72" and "+72" fail. The tests below refuse
  // what it lets through: "72x" stops before the end, and "0072" is too long although its value is
  // in range, while "072" gives 72. The empty test has to stand before the look at the first
  // character.
  const auto [stop, error] = std::from_chars(given->data(), end, width);
  if (given->empty() || given->size() > 3 || stop != end || error != std::errc() ||
      (*given)[0] == '-')
    return 0;
  // 0 can mean a refusal because it lies outside the range, so it never collides with an accepted
  // width.
  return width >= narrowestWrap && width <= widestWrap ? width : 0;
}

// The WHEN of --color=WHEN.
constexpr std::array<std::pair<std::string_view, ViewColour>, 3> viewColours = {{
    {"auto", ViewColour::automatic},
    {"always", ViewColour::always},
    {"never", ViewColour::never},
}};

// The KIND of --codes=KIND.
constexpr std::array<std::pair<std::string_view, ColourCodes>, 3> colourCodes = {{
    {"pipe", ColourCodes::pipe},
    {"pcboard", ColourCodes::pcboard},
    {"none", ColourCodes::none},
}};

// The whole run's options first, then the entries'. Each row's function sets what
// the option asks for.
constexpr auto options = std::to_array<OptionRow>({
    {"config", 'c', OptionArgument::required, "FILE", "read FILE instead of tintwell.cfg",
     [](CommandLineRequest& r, Argument file) -> Taken {
       // Dereferenced without a test: the readers below leave a word of kind `option` only when a
       // required argument is there, and mark it needsArgument otherwise. A word of that other
       // kind must not be applied.
       r.settings.configurationFile = *file;
       return std::nullopt;
     }},
    {"directory", 'C', OptionArgument::required, "DIR",
     "change to DIR first; the names in the configuration\n"
     "are relative to it",
     [](CommandLineRequest& r, Argument directory) -> Taken {
       r.settings.directory = std::string(*directory);
       return std::nullopt;
     }},
    {"no-wait", 'n', OptionArgument::none, "",
     "skip every wait and pause; the screens are still drawn",
     [](CommandLineRequest& r, Argument) -> Taken {
       r.settings.noWait = true;
       return std::nullopt;
     }},
    {"quiet", 'q', OptionArgument::none, "",
     "no screen at all and no sound: only the files, the\n"
     "messages on stderr and the exit status\n"
     "(implies --no-wait)",
     [](CommandLineRequest& r, Argument) -> Taken {
       // No row sets noWait or quiet back to false, so the order of --quiet and --no-wait on the
       // command line makes no difference.
       r.settings.quiet = r.settings.noWait = true;
       return std::nullopt;
     }},
    {"mute", 'm', OptionArgument::none, "", "no sound; the timing stays",
     [](CommandLineRequest& r, Argument) -> Taken {
       r.settings.mute = true;
       return std::nullopt;
     }},
    {"keep-going", 'k', OptionArgument::none, "",
     "after a failing entry, go on with the next one; the\n"
     "exit status is that of the first failure",
     [](CommandLineRequest& r, Argument) -> Taken {
       r.settings.keepGoing = true;
       return std::nullopt;
     }},
    {"check", 0, OptionArgument::none, "",
     "check every entry and write nothing: one line on\n"
     "stderr per problem (implies --quiet)",
     [](CommandLineRequest& r, Argument) -> Taken {
       // Implying --quiet does not run that option's own function, so what it implies in turn,
       // noWait, has to be set here as well.
       r.settings.check = r.settings.quiet = r.settings.noWait = true;
       return std::nullopt;
     }},
    {"no-warnings", 0, OptionArgument::none, "",
     "no warning lines on stderr (a run warns only about\n"
     "the outputs it wrote); failures are still told",
     [](CommandLineRequest& r, Argument) -> Taken {
       r.settings.noWarnings = true;
       return std::nullopt;
     }},
    {"view", 0, OptionArgument::none, "FILE...",
     "show board files as an 80-column board terminal\n"
     "shows them, and exit",
     [](CommandLineRequest& r, Argument) -> Taken {
       // The files are not this option's argument: readOptionWords returns them as operands, so
       // they may stand before or after --view.
       r.view = true;
       return std::nullopt;
     }},
    {"color", 0, OptionArgument::required, "WHEN",
     "with --view: colours when auto (the default: on a\n"
     "terminal that has them), always or never; also\n"
     "--colour",
     [](CommandLineRequest& r, Argument when) -> Taken {
       // The name must match whole and in lower case: unlike an option's name, "alw" is not
       // completed to "always". A refused value leaves viewColour as it was.
       for (const auto& [name, colour] : viewColours) {
         if (*when != name) continue;
         r.viewColour = colour;
         return std::nullopt;
       }
       // A string literal lasts for the whole run, so the view returned here stays valid after the
       // function has ended.
       return "auto, always or never";
     },
     nullptr, "colour"},
    {"help", 'h', OptionArgument::none, "", "show this text and exit",
     [](CommandLineRequest& r, Argument) -> Taken {
       r.help = true;
       return std::nullopt;
     }},
    {"version", 'V', OptionArgument::none, "", "show the version and exit",
     [](CommandLineRequest& r, Argument) -> Taken {
       r.version = true;
       return std::nullopt;
     }},

    {"utf8", 'u', OptionArgument::none, "", "bulletins are UTF-8: write them in code page 437",
     nullptr,
     [](EntryOptions& e, Argument) -> Taken {
       e.utf8 = true;
       return std::nullopt;
     }},
    {"no-utf8", 0, OptionArgument::none, "", "copy the bytes as they are (the default)", nullptr,
     [](EntryOptions& e, Argument) -> Taken {
       // The entry options come in pairs that undo each other, and they are applied in the order
       // written, so the last one wins: "-u --no-utf8" ends with utf8 false.
       e.utf8 = false;
       return std::nullopt;
     }},
    {"wrap", 'w', OptionArgument::optional, "COLS",
     "break lines wider than COLS columns (20 to 255,\n"
     "default 79)",
     nullptr,
     [](EntryOptions& e, Argument columns) -> Taken {
       const int width = wrapWidth(columns);
       // The 0 has to be caught before it is stored: in wrapColumns it would mean no wrapping, as
       // --no-wrap sets it, instead of a refusal.
       if (width == 0) return wrapWidths;
       e.wrapColumns = width;
       return std::nullopt;
     }},
    {"no-wrap", 0, OptionArgument::none, "", "leave long lines whole (the default)", nullptr,
     [](EntryOptions& e, Argument) -> Taken {
       e.wrapColumns = 0;
       return std::nullopt;
     }},
    {"sauce", 0, OptionArgument::none, "",
     "end each output with a SAUCE record, dated by its\n"
     "source's last change",
     nullptr,
     [](EntryOptions& e, Argument) -> Taken {
       e.sauce = true;
       return std::nullopt;
     }},
    {"sauce-author", 0, OptionArgument::required, "NAME",
     "the record's author (20 bytes; implies --sauce)", nullptr,
     [](EntryOptions& e, Argument name) -> Taken {
       // Turning the record on here makes the order count: --no-sauce before this option has no
       // effect, after it the record is off again.
       e.sauce = true;
       e.sauceAuthor = std::string(name.value_or(""));
       return std::nullopt;
     }},
    {"sauce-group", 0, OptionArgument::required, "NAME",
     "the record's group (20 bytes; implies --sauce)", nullptr,
     [](EntryOptions& e, Argument name) -> Taken {
       e.sauce = true;
       e.sauceGroup = std::string(name.value_or(""));
       return std::nullopt;
     }},
    {"no-sauce", 0, OptionArgument::none, "", "no SAUCE record (the default)", nullptr,
     [](EntryOptions& e, Argument) -> Taken {
       // Only the flag is cleared. An author or group given earlier stays in the entry and counts
       // again if a later option turns the record back on.
       e.sauce = false;
       return std::nullopt;
     }},
    {"codes", 0, OptionArgument::required, "KIND",
     "colour codes in bulletins: pipe (|07), pcboard\n"
     "(@X1F) or none (the default: bytes as they are)",
     nullptr,
     [](EntryOptions& e, Argument kind) -> Taken {
       // Whole names only, as for --color; when none matches, `codes` keeps its value and the text
       // after the loop tells what would do.
       for (const auto& [name, codes] : colourCodes) {
         if (*kind != name) continue;
         e.codes = codes;
         return std::nullopt;
       }
       return "pipe, pcboard or none";
     }},
    {"reset", 0, OptionArgument::none, "",
     "end each output by giving the terminal its own\n"
     "colours back",
     nullptr,
     [](EntryOptions& e, Argument) -> Taken {
       e.reset = true;
       return std::nullopt;
     }},
    {"no-reset", 0, OptionArgument::none, "", "leave the colours as the last line sets them\n(the default)",
     nullptr,
     [](EntryOptions& e, Argument) -> Taken {
       e.reset = false;
       return std::nullopt;
     }},
    {"lf", 0, OptionArgument::none, "", "in bulletins, a lone LF also ends a line", nullptr,
     [](EntryOptions& e, Argument) -> Taken {
       e.lfEndsLine = true;
       return std::nullopt;
     }},
    {"no-lf", 0, OptionArgument::none, "",
     "a lone LF ends lines only in a bulletin whose first\n"
     "line ends in one (the default)",
     nullptr,
     [](EntryOptions& e, Argument) -> Taken {
       e.lfEndsLine = false;
       return std::nullopt;
     }},
});

// The letter's case counts: "c" is config and "C" is directory. The pointer leads into the
// constant table, so an OptionWord can keep it for as long as it likes.
const OptionRow* shortOption(char letter) {
  // 0 marks a row without a short name. Without the first test, a zero byte inside a word would
  // match the first such row, "check".
  for (const OptionRow& row : options)
    if (row.shortName != 0 && row.shortName == letter) return &row;
  return nullptr;
}

// The row a long name names: its own, or the one row whose name it begins.
// Nothing when none or several do.
const OptionRow* longOption(std::string_view name, bool& ambiguous) {
  const OptionRow* found = nullptr;
  ambiguous = false;
  for (const OptionRow& row : options) {
    // A whole name wins at once over longer ones that it begins: "sauce" finds its own row
    // although "sauce-author" and "sauce-group" begin with it too. `ambiguous` stays as the
    // earlier rows left it, so it means something only when the result is null.
    if (row.longName == name || (!row.alias.empty() && row.alias == name)) return &row;
    // Name and alias make one test per row, so "col", which begins both "color" and "colour",
    // counts that row once and is not ambiguous.
    const bool begins =
        row.longName.starts_with(name) || (!row.alias.empty() && row.alias.starts_with(name));
    if (!begins || found == &row) continue;
    // For "no-w", no-wait is found first, then no-warnings sets the flag and no-wrap keeps it set.
    // "no-wai" fits no-wait alone and is accepted.
    ambiguous = ambiguous || found != nullptr;
    found = &row;
  }
  return ambiguous ? nullptr : found;
}

// "--name", "--name=ARG" or "--name ARG": one word, or two for an argument given
// in the next word.
void readLongOption(std::span<const std::string_view> words, std::size_t& at,
                    std::vector<OptionWord>& found) {
  const std::string_view word = words[at];
  // Only the first "=" splits the word: "--config=a=b" asks for the file "a=b". Without one, npos
  // makes the substr below take the whole word.
  const std::size_t equals = word.find('=');
  OptionWord option;
  option.written = word.substr(0, equals);
  bool ambiguous = false;
  // The two bytes cut off are the "--" that readOptionWords has checked before calling.
  option.row = longOption(option.written.substr(2), ambiguous);
  if (option.row == nullptr) {
    option.kind = ambiguous ? OptionWord::Kind::ambiguous : OptionWord::Kind::unknown;
  } else if (equals != std::string_view::npos) {
    // "--config=" gives an empty argument, which is not the same as none: the optional holds a
    // value.
    option.argument = std::string(word.substr(equals + 1));
    if (option.row->argument == OptionArgument::none) {
      option.kind = OptionWord::Kind::takesNoArgument;
      // A shortened name is written out here, so "--qui=1" is refused as "--quiet".
      option.written = "--" + std::string(option.row->longName);
    }
  } else if (option.row->argument == OptionArgument::required) {
    // The next word is taken whatever it looks like, even "-n" or "--", and moving `at` keeps the
    // caller's loop from reading it again. An optional argument never comes from there: "--wrap
    // 72" leaves 72 to become an operand.
    if (at + 1 < words.size())
      option.argument = std::string(words[++at]);
    else
      option.kind = OptionWord::Kind::needsArgument;
  }
  found.push_back(std::move(option));
}

// "-a", "-abc", "-cFILE" or "-c FILE": the letters of one word, up to the first that
// takes an argument (the rest of the word, or the next word) or that names nothing.
void readShortOptions(std::span<const std::string_view> words, std::size_t& at,
                      std::vector<OptionWord>& found) {
  const std::string_view word = words[at];
  for (std::size_t letter = 1; letter < word.size(); ++letter) {
    OptionWord option;
    option.row = shortOption(word[letter]);
    // Just this letter, not the whole word, so a refusal of "-nx" names "-x".
    option.written = {'-', word[letter]};
    const std::string_view rest = word.substr(letter + 1);
    if (option.row == nullptr) {
      option.kind = OptionWord::Kind::unknown;
    } else if (option.row->argument != OptionArgument::none && !rest.empty()) {
      // The rest is taken as it stands, "=" included: "-w72" gives "72", but "-w=72" gives "=72",
      // which wrapWidth refuses.
      option.argument = std::string(rest);
    } else if (option.row->argument == OptionArgument::required) {
      if (at + 1 < words.size())
        option.argument = std::string(words[++at]);
      else
        option.kind = OptionWord::Kind::needsArgument;
    }
    // A refusal or an argument ends the word: in "-nxm" the "x" names nothing and "m" is not read.
    // This is worked out before the move below, after which `option` should not be read.
    const bool last = option.kind != OptionWord::Kind::option || option.argument;
    found.push_back(std::move(option));
    if (last) return;
  }
}

}  // namespace

// The rows are constants that last for the whole run, so the span and pointers to its rows do not
// expire.
std::span<const OptionRow> optionTable() {
  return options;
}

// Bad words do not stop the reading: each becomes an element with a refusing kind, in its place in
// the order, and the caller decides what to do with it. Both readers below may move `at` past a
// word taken as an argument.
std::vector<OptionWord> readOptionWords(std::span<const std::string_view> words) {
  std::vector<OptionWord> found;
  bool operandsOnly = false;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string_view word = words[at];
    // Only the first "--" is dropped; a later one is an operand. An empty word and a lone "-" are
    // operands too, through the size test below, which also guards the looks at word[0] and
    // word[1].
    if (!operandsOnly && word == "--") {
      operandsOnly = true;
    } else if (operandsOnly || word.size() < 2 || word[0] != '-') {
      found.push_back(OptionWord{OptionWord::Kind::operand, nullptr, std::string(word), {}});
    } else if (word[1] == '-') {
      readLongOption(words, at, found);
    } else {
      readShortOptions(words, at, found);
    }
  }
  return found;
}

// Aliases are not listed, so an option shows up once, under its main name: "--co" gives config,
// color and codes. The views point into the constant table, not into `written`.
std::vector<std::string_view> longNamesBeginning(std::string_view written) {
  std::vector<std::string_view> names;
  const std::string_view name = written.substr(written.starts_with("--") ? 2 : 0);
  for (const OptionRow& row : options)
    if (row.longName.starts_with(name)) names.push_back(row.longName);
  return names;
}

Diagnostic refusalOf(const OptionWord& word, std::string_view quote,
                     std::optional<std::string_view> wanted) {
  const Diagnostic option(quote, word.written, quote);
  using Kind = OptionWord::Kind;
  switch (word.kind) {
    case Kind::unknown:
      return Diagnostic("unknown option ", option);
    case Kind::ambiguous: {
      Diagnostic names;
      const std::vector<std::string_view> candidates = longNamesBeginning(word.written);
      // With three candidates the separators are nothing, ", " and " or ": '--no-wait',
      // '--no-warnings' or '--no-wrap'.
      for (std::size_t i = 0; i < candidates.size(); ++i)
        names = Diagnostic(names,
                           i == 0                       ? ""
                           : i + 1 == candidates.size() ? " or "
                                                        : ", ",
                           quote, "--", candidates[i], quote);
      return Diagnostic("option ", option, " is ambiguous: ", names);
    }
    case Kind::needsArgument:
      return Diagnostic("option ", option, " needs an argument");
    case Kind::takesNoArgument:
      return Diagnostic("option ", option, " takes no argument");
    case Kind::operand:
      break;
    case Kind::option:
      break;
  }
  if (word.kind == Kind::operand) return Diagnostic("unexpected argument ", option);
  // A word of kind `option` gets here when its row's function has refused the argument; `wanted`
  // is the text that function returned.
  return Diagnostic("option ", option, " takes ", wanted.value_or("no such argument"), ", not ",
                    quote, word.argument.value_or(""), quote);
}

Diagnostic strayRefusal(std::span<const OptionWord> words, std::size_t at, std::string_view noun,
                        std::string_view quote) {
  const std::string& stray = words[at].written;
  const Diagnostic refusal("unexpected ", noun, " ", quote, stray, quote);
  const OptionWord* before = at > 0 ? &words[at - 1] : nullptr;
  // The kind is tested before `row` is used, because operands and unknown options have a null row.
  // "-w72 80" gets no hint, as that --wrap already has its argument.
  const bool afterBareWrap = before != nullptr && before->kind == OptionWord::Kind::option &&
                             before->row->longName == "wrap" && !before->argument;
  // The hint is given only for a number that --wrap would accept: "-w 72" suggests -w72 or
  // --wrap=72, while "-w 300" gets the plain refusal.
  if (!afterBareWrap || wrapWidth(stray) == 0) return refusal;
  return Diagnostic(refusal, " (a width goes right after the option: -w", stray,
                    " or --wrap=", stray, ")");
}

// Options are applied one by one up to the first refusal, and the changes made before it stay in
// `entry`; a caller that gets a Diagnostic has an entry that may be half set.
std::optional<Diagnostic> applyEntryOptions(std::span<const std::string> fields,
                                            EntryOptions& entry) {
  if (fields.empty()) return std::nullopt;  // what most entries give
  const std::vector<std::string_view> words(fields.begin(), fields.end());
  const std::vector<OptionWord> found = readOptionWords(words);
  constexpr std::string_view quote = "\"";
  for (std::size_t at = 0; at < found.size(); ++at) {
    const OptionWord& word = found[at];
    switch (word.kind) {
      case OptionWord::Kind::option:
        // This test must come before the call below: a row for the whole run has a null toEntry.
        if (!word.row->forEntries())
          return Diagnostic("option \"", word.written,
                            "\" is for the whole run: give it on the command line");
        // The function gets a view of the word's own string, which lasts only as long as `found`,
        // so a row that keeps its argument has to copy it, as --sauce-author does.
        if (const auto wanted = word.row->toEntry(entry, word.argument))
          return refusalOf(word, quote, wanted);
        break;
      case OptionWord::Kind::unknown:
        return Diagnostic("unknown entry option \"", word.written, "\"");
      case OptionWord::Kind::operand:
        // The fields were cut at spaces and quotes do not join them, so in "--sauce-author Blue
        // Moon" the author is "Blue" and "Moon" is refused here.
        return strayRefusal(found, at, "field", quote);
      // Left are ambiguous names and missing or unwanted arguments. Names are looked up in the
      // whole table, so "--co" is ambiguous here too, although config and color could not stand in
      // an entry.
      default:
        return refusalOf(word, quote);
    }
  }
  return std::nullopt;
}

}  // namespace tintwell
