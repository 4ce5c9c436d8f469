// SPDX-License-Identifier: MIT
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintwell {
namespace {

// Checks the command-line parser and the help and version texts without starting the program.
// Argument lists become a real argc and argv in parse(), and describe() flattens the outcome into
// one line of text, which is compared with the line for the expected outcome. The help test feeds
// the parser the options named in the help rows, so an option that is listed but not taken shows
// up as a failure. The strings that argv points into belong to parse()'s own copy of the list and
// last for the whole call.
CommandLine parse(std::vector<std::string> arguments) {
  // The program name takes the first place, as in main, so the arguments under test begin at index
  // 1. It goes in before the pointers are taken, because an insertion can move the strings and
  // leave earlier pointers dangling.
  arguments.insert(arguments.begin(), "tintwell");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // argv ends with a null pointer that the count leaves out: for the list {"-n"} the count is 2
  // and argv holds three pointers.
  argv.push_back(nullptr);
  return parseCommandLine(static_cast<int>(arguments.size()), argv.data());
}

// Starts from default settings and applies one change, so a row names just what differs from a
// plain run. The parameter is a plain function pointer, which a lambda converts to only while it
// captures nothing.
RunSettings with(void (*change)(RunSettings&)) {
  RunSettings settings;
  change(settings);
  return settings;
}

// Turns an outcome into text that differs whenever a field it prints differs. Comparing text needs
// no equality operator on the alternatives, and a failed check shows both outcomes in readable
// form.
std::string describe(const CommandLine& line) {
  if (std::holds_alternative<ShowHelp>(line)) return "help";
  if (std::holds_alternative<ShowVersion>(line)) return "version";
  if (const auto* error = std::get_if<UsageError>(&line)) return "usage error: " + error->message;
  if (const auto* view = std::get_if<ViewFiles>(&line)) {
    std::string files;
    for (const std::string& file : view->files) files += " '" + file + "'";
    // An absent directory prints as (none) and an empty one as two quotes with nothing between, so
    // the two stay distinct. The colour prints as the number of its enumerator.
    return "view:" + files + " directory '" + view->directory.value_or("(none)") + "' colour " +
           std::to_string(static_cast<int>(view->colour));
  }
  // The four other alternatives have returned by now. If the variant gains another one, std::get
  // throws std::bad_variant_access here until a branch for it is added above.
  const auto& settings = std::get<RunSettings>(line);
  // A field left out of this text is not compared by the tests, so a new setting has to be added
  // here as well. Flags print as 0 or 1.
  return "run: config '" + settings.configurationFile + "' directory '" +
         settings.directory.value_or("(none)") + "' noWait " + std::to_string(settings.noWait) +
         " quiet " + std::to_string(settings.quiet) + " mute " + std::to_string(settings.mute) +
         " lf " + std::to_string(settings.lfEndsLine) + " keepGoing " +
         std::to_string(settings.keepGoing) + " check " + std::to_string(settings.check) +
         " utf8 " + std::to_string(settings.utf8) + " wrap " +
         std::to_string(settings.wrapColumns) + " sauce " + std::to_string(settings.sauce) +
         " codes " + std::to_string(static_cast<int>(settings.codes)) + " reset " +
         std::to_string(settings.reset);
}

// Runs each row through the parser on its own. The rows cover short and long spellings, grouped
// short options, repeated options where the last one wins, and the exact wording of usage errors.
TEST(CommandLineTest, EachArgumentListGivesItsSettingsOrItsOneLineError) {
  struct Case {
    std::vector<std::string> arguments;
    // Holds any alternative of the variant, so settings, file lists, help, version and errors
    // share one table.
    CommandLine expected;
  };
  const std::vector<Case> cases = {
      {{}, RunSettings{}},
      {{"-c", "other.cfg"}, with([](RunSettings& s) { s.configurationFile = "other.cfg"; })},
      {{"-cother.cfg"}, with([](RunSettings& s) { s.configurationFile = "other.cfg"; })},
      {{"--config", "other.cfg"}, with([](RunSettings& s) { s.configurationFile = "other.cfg"; })},
      {{"--config=other.cfg"}, with([](RunSettings& s) { s.configurationFile = "other.cfg"; })},
      // An option's argument may look like an option.
      {{"--config", "-n"}, with([](RunSettings& s) { s.configurationFile = "-n"; })},
      {{"-C", "news"}, with([](RunSettings& s) { s.directory = "news"; })},
      {{"--directory=news"}, with([](RunSettings& s) { s.directory = "news"; })},
      {{"-n"}, with([](RunSettings& s) { s.noWait = true; })},
      {{"--no-wait"}, with([](RunSettings& s) { s.noWait = true; })},
      {{"-q"}, with([](RunSettings& s) { s.quiet = s.noWait = true; })},
      {{"--quiet"}, with([](RunSettings& s) { s.quiet = s.noWait = true; })},
      {{"-m"}, with([](RunSettings& s) { s.mute = true; })},
      {{"--mute"}, with([](RunSettings& s) { s.mute = true; })},
      {{"--lf"}, with([](RunSettings& s) { s.lfEndsLine = true; })},
      {{"-k"}, with([](RunSettings& s) { s.keepGoing = true; })},
      {{"--keep-going"}, with([](RunSettings& s) { s.keepGoing = true; })},
      {{"--check"}, with([](RunSettings& s) { s.check = s.quiet = s.noWait = true; })},
      {{"--check=yes"}, UsageError{"option '--check' takes no argument"}},
      {{"-nm"}, with([](RunSettings& s) { s.noWait = s.mute = true; })},
      {{"-mnc", "x.cfg", "--lf"}, with([](RunSettings& s) {
         // In the group -mnc the letters m and n are flags and c takes an argument. Nothing
         // follows c within the group, so the next argument, x.cfg, becomes the file name, and
         // --lf after it is still read as an option.
         s.noWait = s.mute = s.lfEndsLine = true;
         s.configurationFile = "x.cfg";
       })},
      {{"-u"}, with([](RunSettings& s) { s.utf8 = true; })},
      {{"--utf8"}, with([](RunSettings& s) { s.utf8 = true; })},
      {{"-w"}, with([](RunSettings& s) { s.wrapColumns = 79; })},
      {{"--wrap"}, with([](RunSettings& s) { s.wrapColumns = 79; })},
      {{"-w72"}, with([](RunSettings& s) { s.wrapColumns = 72; })},
      {{"--wrap=20"}, with([](RunSettings& s) { s.wrapColumns = 20; })},
      {{"--wrap=255"}, with([](RunSettings& s) { s.wrapColumns = 255; })},
      {{"-uw40", "--sauce"}, with([](RunSettings& s) {
         // In -uw40 the letter u is a flag and w takes the rest of the group, 40, as its width.
         // The width has to be attached: the row with -w and a separate 72 expects an error.
         s.utf8 = s.sauce = true;
         s.wrapColumns = 40;
       })},
      {{"--sauce"}, with([](RunSettings& s) { s.sauce = true; })},
      {{"--codes=pipe"}, with([](RunSettings& s) { s.codes = ColourCodes::pipe; })},
      {{"--codes", "pcboard", "--reset"}, with([](RunSettings& s) {
         s.codes = ColourCodes::pcboard;
         s.reset = true;
       })},
      {{"--codes=pipe", "--codes=none"}, with([](RunSettings&) {})},
      {{"--codes=Pipe"}, UsageError{"option '--codes' takes pipe, pcboard or none, not 'Pipe'"}},
      {{"--codes"}, UsageError{"option '--codes' needs an argument"}},
      {{"--reset=yes"}, UsageError{"option '--reset' takes no argument"}},
      {{"--view", "a.ans"}, ViewFiles{{"a.ans"}, std::nullopt}},
      {{"--view", "a.ans", "-n", "b.ans"}, ViewFiles{{"a.ans", "b.ans"}, std::nullopt}},
      {{"a.ans", "--view", "-C", "board"}, ViewFiles{{"a.ans"}, "board"}},
      {{"--view", "--", "-odd.ans"}, ViewFiles{{"-odd.ans"}, std::nullopt}},
      {{"--view"}, UsageError{"option '--view' needs a FILE"}},
      {{"--view=a.ans"}, UsageError{"option '--view' takes no argument"}},
      {{"-w19"}, UsageError{"option '-w' takes a width from 20 to 255, not '19'"}},
      {{"--wrap=256"}, UsageError{"option '--wrap' takes a width from 20 to 255, not '256'"}},
      {{"--wrap="}, UsageError{"option '--wrap' takes a width from 20 to 255, not ''"}},
      {{"--wrap=+80"}, UsageError{"option '--wrap' takes a width from 20 to 255, not '+80'"}},
      {{"-w", "72"},
       UsageError{"unexpected argument '72' (a width goes right after the option: -w72 or "
                  "--wrap=72)"}},
      {{"--utf8=yes"}, UsageError{"option '--utf8' takes no argument"}},
      // A unique beginning of a long option is that option.
      {{"--no-w"}, with([](RunSettings& s) { s.noWait = true; })},
      {{"-c", "a.cfg", "-c", "b.cfg"}, with([](RunSettings& s) { s.configurationFile = "b.cfg"; })},
      {{"-h"}, ShowHelp{}},
      {{"--help"}, ShowHelp{}},
      {{"-n", "--help"}, ShowHelp{}},
      {{"-V"}, ShowVersion{}},
      {{"--version"}, ShowVersion{}},
      {{"-x"}, UsageError{"unknown option '-x'"}},
      {{"-nx"}, UsageError{"unknown option '-x'"}},
      {{"--colour"}, UsageError{"option '--colour' needs an argument"}},
      {{"--view", "a.ans", "--colour=red"},
       UsageError{"option '--colour' takes auto, always or never, not 'red'"}},
      {{"--view", "a.ans", "--color", "sometimes"},
       UsageError{"option '--color' takes auto, always or never, not 'sometimes'"}},
      {{"--color=always"}, UsageError{"option '--color' goes with '--view'"}},
      {{"--view", "a.ans", "--color=always"},
       ViewFiles{{"a.ans"}, std::nullopt, ViewColour::always}},
      {{"--colour", "never", "--view", "a.ans"},
       ViewFiles{{"a.ans"}, std::nullopt, ViewColour::never}},
      {{"-c"}, UsageError{"option '-c' needs an argument"}},
      {{"-nc"}, UsageError{"option '-c' needs an argument"}},
      {{"--config"}, UsageError{"option '--config' needs an argument"}},
      {{"-C"}, UsageError{"option '-C' needs an argument"}},
      {{"--directory"}, UsageError{"option '--directory' needs an argument"}},
      {{"--lf=yes"}, UsageError{"option '--lf' takes no argument"}},
      {{"--help=me"}, UsageError{"option '--help' takes no argument"}},
      {{"other.cfg"}, UsageError{"unexpected argument 'other.cfg'"}},
      {{"-n", "other.cfg"}, UsageError{"unexpected argument 'other.cfg'"}},
      {{"--", "-n"}, UsageError{"unexpected argument '-n'"}},
      {{"-"}, UsageError{"unexpected argument '-'"}},
      // An empty directory is kept, to be refused when it is entered.
      {{"-C", ""}, with([](RunSettings& s) { s.directory = ""; })},
      // What the user typed is shown, but never as a control sequence or two lines.
      {{"a\nb"}, UsageError{"unexpected argument 'a\\x0ab'"}},
      {{"--\x1b[2J"}, UsageError{"unknown option '--\\x1b[2J'"}},
      {{"-\x9b"}, UsageError{"unknown option '-\\x9b'"}},
      {{"\xef\xbb\xbf-n"}, UsageError{"unexpected argument '\\xef\\xbb\\xbf-n'"}},
  };
  for (const Case& c : cases) {
    // The arguments are joined only for the failure message, which then reads like the command
    // that was typed.
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " " + argument;
    EXPECT_EQ(describe(parse(c.arguments)), describe(c.expected)) << "tintwell" << shown;
  }
}

// Every parse starts afresh, whatever the one before it left behind.
TEST(CommandLineTest, ParsesAgainAfterAnErrorInsideAGroup) {
  // Parsing stops at x with m still unread in the same group. A reading position kept from this
  // call would disturb the next one, so the order of these two checks matters.
  EXPECT_EQ(describe(parse({"-nxm"})), "usage error: unknown option '-x'");
  EXPECT_EQ(describe(parse({"-m"})), describe(with([](RunSettings& s) { s.mute = true; })));
}

// Every option that --help lists is one the parser takes, with an argument where
// the help shows one (none where it shows an optional "[=...]"; the first where it
// shows its choices).
TEST(HelpTextTest, ListsOnlyOptionsTheParserTakes) {
  for (const HelpRow& row : helpOptions) {
    const std::string name(row.name);
    // An equals sign means a required argument unless it stands in brackets: --directory=DIR needs
    // one, while a form such as --wrap[=N] is tried without.
    const bool takesArgument =
        name.find('=') != std::string::npos && name.find("[=") == std::string::npos;
    const bool takesFiles = name.find(" FILE...") != std::string::npos;
    // A row may name several spellings, and each is tried in turn. The first hyphen in the row
    // begins the first of them.
    std::size_t start = name.find('-');
    while (start != std::string::npos) {
      // The spelling ends at a comma, space, equals sign or bracket. In "-C, --directory=DIR" the
      // first runs from 0 to 2 and the second from 4 to 15. With no such character end is npos,
      // and substr takes the rest of the row.
      const std::size_t end = name.find_first_of(", =[", start);
      std::vector<std::string> arguments = {name.substr(start, end - start)};
      const std::size_t choices = name.find('|', end);
      // The argument has to be one the option accepts, or a listed option would fail for its
      // value. WHEN becomes auto, and a list of choices gives its first: in --codes=pipe|none, end
      // is 7 and the bar is at 12, so four characters from 8 make pipe. Anything else gets x.
      if (takesArgument || takesFiles)
        arguments.push_back(name.ends_with("WHEN")       ? "auto"
                            : choices == std::string::npos ? "x"
                                                           : name.substr(end + 1, choices - end - 1));
      // An option of the viewer's goes with it.
      if (row.meaning.starts_with("with --view"))
        arguments.insert(arguments.end(), {"--view", "x"});
      // Any outcome but a usage error passes, since the help and version options rightly give no
      // settings.
      EXPECT_FALSE(std::holds_alternative<UsageError>(parse(arguments)))
          << arguments[0] << ": " << describe(parse(arguments));
      // The search first moves to the comma or space behind this spelling and only then looks for
      // a hyphen. Looking straight on from start would find the second hyphen of --no-wait, or the
      // one before wait, and try a piece of the name.
      start = name.find('-', name.find_first_of(", ", start));
    }
  }
}

TEST(HelpTextTest, FitsEightyColumnsAndEndsWithTheExitStatusesExamplesAndTheManual) {
  const std::string text = helpText();
  EXPECT_TRUE(text.starts_with("Usage: tintwell [OPTION]...\n")) << text;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    // The length leaves out the newline, so a line may fill 79 columns and the last column of an
    // 80-column terminal stays free.
    EXPECT_LE(end - start, 79u) << text.substr(start, end - start);
    start = end + 1;
  }
  // A long description continues on a second line, indented to the column where the first line's
  // description begins.
  EXPECT_NE(text.find("\n  -C, --directory=DIR   change to DIR first; the names in the "
                      "configuration\n                        are relative to it\n"),
            std::string::npos)
      << text;
  const std::size_t statuses = text.find("\n\nExit status:\n  0        every bulletin");
  // The searches below start at this position, so the test stops here when the heading is missing.
  ASSERT_NE(statuses, std::string::npos) << text;
  // Searching from the heading onward proves order as well as presence: the same text earlier in
  // the help would not count. The examples are looked up in the same way.
  EXPECT_NE(text.find("\n  128+n    ended by signal n\n", statuses), std::string::npos) << text;
  EXPECT_NE(text.find("\n\nExamples:\n  tintwell -u -w        convert", statuses),
            std::string::npos)
      << text;
  EXPECT_TRUE(text.ends_with("\n\nFull documentation: man tintwell\n")) << text;
}

TEST(VersionTextTest, GivesTheVersionThenTheCopyrightAndTheLicence) {
  EXPECT_EQ(versionText("9.8.7", "Copyright (c) 2031 Somebody"),
            "tintwell 9.8.7\n"
            "Copyright (c) 2031 Somebody.\n"
            "License MIT: <https://spdx.org/licenses/MIT.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace
}  // namespace tintwell
