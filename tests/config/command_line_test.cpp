// SPDX-License-Identifier: MIT
#include "config/command_line.h"
#include "config/options.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tintwell {
namespace {

// Checks the command line parser by comparing what it makes of an argument list with what is
// expected, both written out as text. parse builds an argv as main would get it and runs the
// parser, with builds the expected settings from the defaults, and describe flattens either result
// into one comparable string. A large table covers the accepted and refused spellings, then a loop
// over the option table itself checks that parser and help agree with it. The last tests pin the
// layout of the help and version texts.
CommandLine parse(std::vector<std::string> arguments) {
  // The program name goes in before any pointer is taken, because inserting moves the strings and
  // would leave earlier pointers dangling.
  arguments.insert(arguments.begin(), "tintwell");
  std::vector<char*> argv;
  // These pointers lead into the strings of the by-value parameter, which are gone once parse
  // returns, so the result must not refer to them.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // The closing null is not counted in argc: for "-n" alone, argc is 2 and argv[2] is null.
  argv.push_back(nullptr);
  return parseCommandLine(static_cast<int>(arguments.size()), argv.data());
}

// Takes a plain function pointer, so only lambdas without captures can be passed. Every setting
// the lambda leaves alone is expected to keep its default, which is how a case also shows that an
// option changes nothing else.
RunSettings with(void (*change)(RunSettings&)) {
  RunSettings settings;
  change(settings);
  return settings;
}

// Stands in for comparing the variants directly and gives a readable failure. Two results count as
// equal when their texts are, so a setting takes part in the comparison only if it is written out
// here.
std::string describe(const CommandLine& line) {
  if (std::holds_alternative<ShowHelp>(line)) return "help";
  if (std::holds_alternative<ShowVersion>(line)) return "version";
  if (const auto* error = std::get_if<UsageError>(&line))
    return "usage error: " + error->message.text();
  if (const auto* view = std::get_if<ViewFiles>(&line)) {
    std::string files;
    // The quotes keep the file boundaries visible: one file named "a b" reads differently from the
    // two files "a" and "b".
    for (const std::string& file : view->files) files += " '" + file + "'";
    // A missing directory shows as (none) and an empty one as '', so the two are not taken for
    // each other. The colour is an enumeration and needs the cast to be printed.
    return "view:" + files + " directory '" + view->directory.value_or("(none)") + "' colour " +
           std::to_string(static_cast<int>(view->colour));
  }
  // RunSettings is what remains after the checks above. Should the variant gain another kind of
  // result, std::get throws here until a branch for it is added.
  const auto& settings = std::get<RunSettings>(line);
  return "run: config '" + settings.configurationFile + "' directory '" +
         settings.directory.value_or("(none)") + "' noWait " + std::to_string(settings.noWait) +
         " quiet " + std::to_string(settings.quiet) + " mute " + std::to_string(settings.mute) +
         " lf " + std::to_string(settings.entry.lfEndsLine) + " keepGoing " +
         std::to_string(settings.keepGoing) + " check " + std::to_string(settings.check) +
         " utf8 " + std::to_string(settings.entry.utf8) + " wrap " +
         std::to_string(settings.entry.wrapColumns) + " sauce " +
         std::to_string(settings.entry.sauce) + " author '" + settings.entry.sauceAuthor +
         "' group '" + settings.entry.sauceGroup + "' codes " +
         std::to_string(static_cast<int>(settings.entry.codes)) + " reset " +
         std::to_string(settings.entry.reset);
}

// Each case lists the arguments that follow the program name. Words that belong to no option are
// files once --view is given, before or after them, and an error otherwise. A width must be
// attached to its option, since "-w 72" means a plain -w followed by a stray 72. When an option is
// repeated, the last one counts.
TEST(CommandLineTest, EachArgumentListGivesItsSettingsOrItsOneLineError) {
  struct Case {
    std::vector<std::string> arguments;
    CommandLine expected;
  };
  // Messages name the option as it was typed, so '-w' and '--wrap', or '--color' and '--colour',
  // need cases of their own. In a bundle only the letter at fault is named: "-nx" complains about
  // '-x'.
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
      {{"--lf"}, with([](RunSettings& s) { s.entry.lfEndsLine = true; })},
      {{"-k"}, with([](RunSettings& s) { s.keepGoing = true; })},
      {{"--keep-going"}, with([](RunSettings& s) { s.keepGoing = true; })},
      {{"--check"}, with([](RunSettings& s) { s.check = s.quiet = s.noWait = true; })},
      {{"--check=yes"}, UsageError{Diagnostic("option '--check' takes no argument")}},
      {{"-nm"}, with([](RunSettings& s) { s.noWait = s.mute = true; })},
      {{"-mnc", "x.cfg", "--lf"}, with([](RunSettings& s) {
         // In "-mnc", m and n are plain switches, and c, being last in the bundle, takes the next
         // argument as its file. Reading of options then goes on with --lf.
         s.noWait = s.mute = s.entry.lfEndsLine = true;
         s.configurationFile = "x.cfg";
       })},
      {{"-u"}, with([](RunSettings& s) { s.entry.utf8 = true; })},
      {{"--utf8"}, with([](RunSettings& s) { s.entry.utf8 = true; })},
      {{"-w"}, with([](RunSettings& s) { s.entry.wrapColumns = 79; })},
      {{"--wrap"}, with([](RunSettings& s) { s.entry.wrapColumns = 79; })},
      {{"-w72"}, with([](RunSettings& s) { s.entry.wrapColumns = 72; })},
      {{"--wrap=20"}, with([](RunSettings& s) { s.entry.wrapColumns = 20; })},
      {{"--wrap=255"}, with([](RunSettings& s) { s.entry.wrapColumns = 255; })},
      {{"-uw40", "--sauce"}, with([](RunSettings& s) {
         // The u takes no argument, so w is read as the next option, and the rest of the bundle,
         // 40, becomes its width.
         s.entry.utf8 = s.entry.sauce = true;
         s.entry.wrapColumns = 40;
       })},
      {{"--sauce"}, with([](RunSettings& s) { s.entry.sauce = true; })},
      {{"--sauce-author=Sysop Zoë", "--sauce-group", "The Board"}, with([](RunSettings& s) {
         // An author and a group switch the record on even though --sauce itself is not given. The
         // two also show both ways to pass an argument: after "=" and as the next word.
         s.entry.sauce = true;
         s.entry.sauceAuthor = "Sysop Zoë";
         s.entry.sauceGroup = "The Board";
       })},
      {{"--view", "a.ans"}, ViewFiles{{"a.ans"}, std::nullopt}},
      {{"--view", "a.ans", "-n", "b.ans"}, ViewFiles{{"a.ans", "b.ans"}, std::nullopt}},
      {{"a.ans", "--view", "-C", "board"}, ViewFiles{{"a.ans"}, "board"}},
      {{"--view", "--", "-odd.ans"}, ViewFiles{{"-odd.ans"}, std::nullopt}},
      {{"--view"}, UsageError{Diagnostic("option '--view' needs a FILE")}},
      {{"--view=a.ans"}, UsageError{Diagnostic("option '--view' takes no argument")}},
      {{"-w19"}, UsageError{Diagnostic("option '-w' takes a width from 20 to 255, not '19'")}},
      {{"--wrap=256"},
       UsageError{Diagnostic("option '--wrap' takes a width from 20 to 255, not '256'")}},
      {{"--wrap="}, UsageError{Diagnostic("option '--wrap' takes a width from 20 to 255, not ''")}},
      {{"--wrap=+80"},
       UsageError{Diagnostic("option '--wrap' takes a width from 20 to 255, not '+80'")}},
      {{"-w", "72"},
       UsageError{
           Diagnostic("unexpected argument '72' (a width goes right after the option: -w72 or "
                      "--wrap=72)")}},
      {{"--utf8=yes"}, UsageError{Diagnostic("option '--utf8' takes no argument")}},
      // A unique beginning of a long option is that option; one of several is refused.
      {{"--no-wai"}, with([](RunSettings& s) { s.noWait = true; })},
      {{"--no-warn"}, with([](RunSettings& s) { s.noWarnings = true; })},
      {{"--ke"}, with([](RunSettings& s) { s.keepGoing = true; })},
      {{"--no-w"},
       UsageError{Diagnostic(
           "option '--no-w' is ambiguous: '--no-wait', '--no-warnings' or '--no-wrap'")}},
      {{"--v"}, UsageError{Diagnostic("option '--v' is ambiguous: '--view' or '--version'")}},
      // The command line gives every entry's options; a later one wins.
      {{"-u", "--no-utf8"}, RunSettings{}},
      {{"-w72", "--no-wrap", "--sauce", "--no-sauce", "--lf", "--no-lf"}, RunSettings{}},
      {{"--no-wrap", "-w"}, with([](RunSettings& s) { s.entry.wrapColumns = 79; })},
      {{"--codes=pipe", "--reset"}, with([](RunSettings& s) {
         // The expected values differ from the defaults here, so that the later case, which ends
         // in --codes=none and --no-reset, shows both being put back.
         s.entry.codes = ColourCodes::pipe;
         s.entry.reset = true;
       })},
      {{"--codes", "pcboard"}, with([](RunSettings& s) { s.entry.codes = ColourCodes::pcboard; })},
      {{"--codes=pipe", "--codes=none", "--reset", "--no-reset"}, RunSettings{}},
      {{"--codes=mirc"},
       UsageError{Diagnostic("option '--codes' takes pipe, pcboard or none, not 'mirc'")}},
      {{"-c", "a.cfg", "-c", "b.cfg"}, with([](RunSettings& s) { s.configurationFile = "b.cfg"; })},
      {{"-h"}, ShowHelp{}},
      {{"--help"}, ShowHelp{}},
      {{"-n", "--help"}, ShowHelp{}},
      {{"-V"}, ShowVersion{}},
      {{"--version"}, ShowVersion{}},
      {{"-x"}, UsageError{Diagnostic("unknown option '-x'")}},
      {{"-nx"}, UsageError{Diagnostic("unknown option '-x'")}},
      {{"--colour"}, UsageError{Diagnostic("option '--colour' needs an argument")}},
      {{"--view", "a.ans", "--colour=red"},
       UsageError{Diagnostic("option '--colour' takes auto, always or never, not 'red'")}},
      {{"--view", "a.ans", "--color", "sometimes"},
       UsageError{Diagnostic("option '--color' takes auto, always or never, not 'sometimes'")}},
      {{"--color=always"}, UsageError{Diagnostic("option '--color' goes with '--view'")}},
      {{"--view", "a.ans", "--color=always"},
       ViewFiles{{"a.ans"}, std::nullopt, ViewColour::always}},
      {{"--colour", "never", "--view", "a.ans"},
       ViewFiles{{"a.ans"}, std::nullopt, ViewColour::never}},
      {{"-c"}, UsageError{Diagnostic("option '-c' needs an argument")}},
      {{"-nc"}, UsageError{Diagnostic("option '-c' needs an argument")}},
      {{"--config"}, UsageError{Diagnostic("option '--config' needs an argument")}},
      {{"-C"}, UsageError{Diagnostic("option '-C' needs an argument")}},
      {{"--directory"}, UsageError{Diagnostic("option '--directory' needs an argument")}},
      {{"--lf=yes"}, UsageError{Diagnostic("option '--lf' takes no argument")}},
      {{"--help=me"}, UsageError{Diagnostic("option '--help' takes no argument")}},
      {{"other.cfg"}, UsageError{Diagnostic("unexpected argument 'other.cfg'")}},
      {{"-n", "other.cfg"}, UsageError{Diagnostic("unexpected argument 'other.cfg'")}},
      {{"--", "-n"}, UsageError{Diagnostic("unexpected argument '-n'")}},
      {{"-"}, UsageError{Diagnostic("unexpected argument '-'")}},
      // An empty directory is kept, to be refused when it is entered.
      {{"-C", ""}, with([](RunSettings& s) { s.directory = ""; })},
      // What the user typed is shown, but never as a control sequence or two lines.
      {{"a\nb"}, UsageError{Diagnostic("unexpected argument 'a\\x0ab'")}},
      {{"--\x1b[2J"}, UsageError{Diagnostic("unknown option '--\\x1b[2J'")}},
      {{"-\x9b"}, UsageError{Diagnostic("unknown option '-\\x9b'")}},
      {{"\xef\xbb\xbf-n"}, UsageError{Diagnostic("unexpected argument '\\xef\\xbb\\xbf-n'")}},
  };
  for (const Case& c : cases) {
    // The arguments are joined for the failure message only. An empty list prints just the program
    // name.
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " " + argument;
    EXPECT_EQ(describe(parse(c.arguments)), describe(c.expected)) << "tintwell" << shown;
  }
}

// Every option of the table is taken by its names, each name is one option's, and
// --help shows it.
TEST(OptionTableTest, EachOptionIsTakenByItsNamesAndShownInTheHelp) {
  // Kept outside the loop so that a name is compared with those of all the rows before it, not
  // just with its own row's.
  std::set<std::string> names;
  const std::string help = helpText();
  for (const OptionRow& row : optionTable()) {
    // The long name is taken as present in each row, while a short name of 0 or an empty alias
    // means that the row has none.
    std::vector<std::string> spellings = {"--" + std::string(row.longName)};
    // The braces make a string of two characters. With parentheses the first would be taken as a
    // count.
    if (row.shortName != 0) spellings.push_back(std::string{'-', row.shortName});
    if (!row.alias.empty()) spellings.push_back("--" + std::string(row.alias));
    for (const std::string& name : spellings) {
      // insert reports false in second when the name is already in the set, which is how a
      // duplicate shows.
      EXPECT_TRUE(names.insert(name).second) << name << " names two options";
      std::vector<std::string> arguments = {name};
      // A required argument must be supplied, and so must the file that --view needs although it
      // takes no argument itself. WHEN and KIND accept fixed words only, so they get a valid one;
      // "x" does for the others. An option whose argument is optional is tried bare.
      if (row.argument == OptionArgument::required || row.argumentName == "FILE...")
        arguments.push_back(row.argumentName == "WHEN"   ? "auto"
                            : row.argumentName == "KIND" ? "none"
                                                         : "x");
      // An option of the viewer's goes with it.
      if (row.help.starts_with("with --view")) arguments.insert(arguments.end(), {"--view", "x"});
      // Only acceptance is checked here; what an option sets is the business of the table of cases
      // above.
      EXPECT_FALSE(std::holds_alternative<UsageError>(parse(arguments)))
          << name << ": " << describe(parse(arguments));
      EXPECT_NE(help.find(name), std::string::npos) << name;
    }
  }
}

// The order of the closing parts is checked by searching for the later ones from where the exit
// statuses begin, and by requiring the manual's line at the very end.
TEST(HelpTextTest, FitsEightyColumnsAndEndsWithTheExitStatusesExamplesAndTheManual) {
  const std::string text = helpText();
  EXPECT_TRUE(text.starts_with("Usage: tintwell [OPTION]...\n")) << text;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    // The length leaves out the newline and counts bytes. At most 79 keeps the last of the eighty
    // columns free.
    EXPECT_LE(end - start, 79u) << text.substr(start, end - start);
    start = end + 1;
  }
  // Pins how a long description is broken: its second line starts under the first word of the
  // description, not at the margin.
  EXPECT_NE(text.find("\n  -C, --directory=DIR   change to DIR first; the names in the "
                      "configuration\n                        are relative to it\n"),
            std::string::npos)
      << text;
  const std::size_t statuses = text.find("\n\nExit status:\n  0        every bulletin");
  // An ASSERT, because the searches below start from this position and would fail for no reason of
  // their own without it.
  ASSERT_NE(statuses, std::string::npos) << text;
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
