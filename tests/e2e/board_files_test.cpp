// SPDX-License-Identifier: MIT
// A Linux operator's UTF-8 bulletin made into a board file in one step (--utf8,
// --wrap, --sauce), read back by a board renderer, and looked at with --view.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"
#include "terminal_session.h"
#include "work_folder.h"

namespace tintwell::e2e {
namespace {

const std::string red = "\x1b[0;31m";
const std::string words =
    "word word word word word word word word word word word word word word "
    "word word word word word word";  // 20 words, 99 bytes

// Lines 1 to 5: a byte-order mark and accents, box lines, one character without a
// form, a line wider than 79 columns, and letters beyond Latin-1.
const std::string bulletin =
    crlfLines({"\xEF\xBB\xBF"
               "Café José Müller — “quoted”",
               "┌──┐", "│ok│ 😀", words, "Łódź"});

const std::string converted = crlfLines(
    {red + "\x1b[2J", red + "Caf\x82 Jos\x82 M\x81ller - \"quoted\"", red + "\xda\xc4\xc4\xbf",
     red + "\xb3ok\xb3 ?", red + words.substr(0, 79), red + "word word word word",
     red + "L\xa2"
           "dz"});

SessionOptions optionsFor(const WorkFolder& folder, std::vector<std::string> arguments) {
  SessionOptions options;
  options.arguments = std::move(arguments);
  options.stderrFile = folder.path() / "stderr.txt";
  options.environment = {{"SOURCE_DATE_EPOCH", "1798155000"}};  // 2026-12-24
  return options;
}

void writeBulletin(const WorkFolder& folder) {
  folder.write("tintwell.cfg", "news.txt news.ans red\r\n");
  folder.write("news.txt", bulletin);
}

// The output of `command`, run by the shell in the folder, with its status.
std::string outputOf(const WorkFolder& folder, const std::string& command, int& status) {
  const std::string full = "cd '" + folder.path().string() + "' && " + command + " > shell.txt";
  status = std::system(full.c_str());
  return folder.read("shell.txt").value_or("");
}

TEST(BoardFiles, UtfEightTextBecomesACodePage437FileWithItsRecord) {
  WorkFolder folder;
  writeBulletin(folder);
  TerminalSession session(folder.path(), optionsFor(folder, {"-q", "-u", "-w", "--sauce"}));
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());

  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_EQ(folder.read("stderr.txt"),
            "tintwell: news.txt: warning: 1 character has no code page 437 form (on line 3: "
            "U+1F600), written as ?\n");
  const std::string output = folder.read("news.ans").value_or("");
  ASSERT_EQ(output.substr(0, converted.size()), converted);
  ASSERT_EQ(output.size(), converted.size() + 1 + 128);
  EXPECT_EQ(output[converted.size()], '\x1a');

  if (std::system("command -v ansilove >/dev/null") != 0) GTEST_SKIP() << "ansilove is missing";
  int status = -1;
  const std::string shown = outputOf(folder, "ansilove -s news.ans", status);
  EXPECT_EQ(status, 0);
  for (const std::string& field : std::vector<std::string>{
           "Id: SAUCE v00", "Title: news.txt" + std::string(27, ' '), "Date: 20261224",
           "Datatype: 1", "Filetype: 1", "Tinfo1: 80", "Tinfo2: 7", "Tinfos: IBM VGA"})
    EXPECT_NE(shown.find(field + "\n"), std::string::npos) << field << " in:\n" << shown;
}

// Without the new options, the same bulletin is copied byte for byte as it is, and
// the run says it looks like UTF-8.
TEST(BoardFiles, WithoutTheOptionsTheBytesStayAsTheyAre) {
  WorkFolder folder;
  writeBulletin(folder);
  TerminalSession session(folder.path(), optionsFor(folder, {"-q"}));
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());

  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_EQ(folder.read("stderr.txt"),
            "tintwell: news.txt: warning: the text looks like UTF-8; --utf8 writes it in code "
            "page 437\n");
  std::string expected = red + "\x1b[2J\r\n";
  for (std::size_t at = 0; at < bulletin.size();) {
    const std::size_t end = bulletin.find("\r\n", at);
    expected += red + bulletin.substr(at, end - at) + "\r\n";
    at = end + 2;
  }
  EXPECT_EQ(folder.read("news.ans"), expected);
}

TEST(BoardFiles, ViewShowsTheFileAsABoardTerminalDoes) {
  WorkFolder folder;
  folder.write("news.ans", converted + "\x1aSAUCE00news.txt");
  TerminalSession session(folder.path(), optionsFor(folder, {"--view", "news.ans"}));
  session.runToEnd();
  ASSERT_FALSE(session.timedOut());

  EXPECT_EQ(session.exitStatus(), 0);
  EXPECT_EQ(folder.read("stderr.txt"), "");
  const VirtualScreen& screen = session.screen();
  EXPECT_TRUE(showsAt(screen, 2, 1, "Café José Müller - \"quoted\""));
  EXPECT_TRUE(showsAt(screen, 3, 1, "┌──┐"));
  EXPECT_TRUE(showsAt(screen, 4, 1, "│ok│ ?"));
  EXPECT_TRUE(showsAt(screen, 5, 1, words.substr(0, 79)));
  EXPECT_TRUE(showsAt(screen, 7, 1, "Lódz"));
  EXPECT_TRUE(colouredAs(screen, 2, 1, 4, terminalColour(4), terminalColour(0)));
  // The record after 0x1A is not shown, and the colours are the terminal's again,
  // by its own reset (xterm's sgr0).
  EXPECT_EQ(screen.text(8).find("SAUCE"), std::string::npos) << screen.text(8);
  EXPECT_NE(session.output().rfind("\x1b(B\x1b[m\r\n"), std::string::npos);
  EXPECT_EQ(session.output().find("\x1b[0m"), std::string::npos);
}

// A board file of 24 rows whose every cell sets all of its colours (reset, blink,
// bold, foreground, background): runs of one to six cells, each changing one part of
// the colours or all of them, with the cells as the terminal must show them.
struct ColouredFile {
  std::string bytes;
  std::vector<std::vector<ScreenCell>> rows;  // the cells each row shows
};
ColouredFile colouredFile(unsigned seed) {
  std::minstd_rand random(seed);
  const auto draw = [&random](int below) { return static_cast<int>(random() % below); };
  const std::pair<char, char32_t> glyphs[] = {
      {'a', U'a'},         {'Z', U'Z'},         {' ', U' '},         {'#', U'#'},
      {'\xdb', U'\u2588'}, {'\xb1', U'\u2592'}, {'\x82', U'\u00e9'}, {'\x01', U'\u263a'}};
  ColouredFile file;
  int foreground = 7;
  int background = 0;
  bool blink = false;
  for (int row = 0; row < 24; ++row) {
    std::vector<ScreenCell>& cells = file.rows.emplace_back();
    const int length = 1 + draw(79);  // a full row would take a line feed of its own
    while (static_cast<int>(cells.size()) < length) {
      const int part = draw(4);
      if (part == 0 || part == 3) foreground = draw(16);
      if (part == 1 || part == 3) background = draw(8);
      if (part == 2 || part == 3) blink = draw(2) == 1;
      const std::string code = "\x1b[0;" + std::string(blink ? "5;" : "") +
                               (foreground >= 8 ? "1;" : "") + "3" +
                               std::to_string(terminalColour(foreground % 8)) + ";4" +
                               std::to_string(terminalColour(background)) + "m";
      for (int run = 1 + draw(6); run > 0 && static_cast<int>(cells.size()) < length; --run) {
        const auto& [byte, shown] = glyphs[draw(8)];
        file.bytes += code + byte;
        cells.push_back({shown, terminalColour(foreground), terminalColour(background), blink});
      }
    }
    // The view leaves out the blanks at a row's end that show no background.
    while (!cells.empty() && cells.back().character == U' ' && cells.back().background == 0)
      cells.pop_back();
    file.bytes += "\r\n";
  }
  return file;
}

// The colours of a view written into a pipe, as short as they are, show on a
// terminal the picture of the file cell for cell, and the rest of each row in the
// terminal's own colours.
TEST(BoardFiles, ViewInColourShowsEveryCellOfThePicture) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    WorkFolder folder;
    const ColouredFile file = colouredFile(seed);
    folder.write("art.ans", file.bytes);
    int status = -1;
    std::string shown =
        outputOf(folder, std::string(TINTWELL_BINARY) + " --view --color=always art.ans", status);
    EXPECT_EQ(status, 0);
    VirtualScreen screen(25, 80);
    for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 2))
      shown.insert(at, "\r");
    screen.feed(shown);
    for (int row = 1; row <= 24; ++row) {
      const std::vector<ScreenCell>& cells = file.rows[static_cast<std::size_t>(row - 1)];
      for (int column = 1; column <= 80; ++column) {
        const ScreenCell wanted = static_cast<std::size_t>(column) <= cells.size()
                                      ? cells[static_cast<std::size_t>(column - 1)]
                                      : ScreenCell{};
        const ScreenCell cell = screen.cell(row, column);
        ASSERT_TRUE(cell.character == wanted.character && cell.foreground == wanted.foreground &&
                    cell.background == wanted.background && cell.blink == wanted.blink)
            << "row " << row << ", column " << column << ": " << utf8(cell.character) << " "
            << cell.foreground << "/" << cell.background << "/" << cell.blink << ", not "
            << utf8(wanted.character) << " " << wanted.foreground << "/" << wanted.background << "/"
            << wanted.blink;
      }
    }
  }
}

// Colour codes typed in a bulletin, an entry option of its line, come out as
// colours a board terminal shows, and no code is left in the text.
TEST(BoardFiles, ColourCodesOfAnEntryShowAsColoursInTheView) {
  WorkFolder folder;
  folder.write("tintwell.cfg",
               "menu.txt menu.ans white --codes=pipe\r\nplain.txt plain.ans red\r\n");
  const std::string line = "|14Today|07: the board is |12down|07 from 22:00.";
  folder.write("menu.txt", line + "\r\n");
  folder.write("plain.txt", line + "\r\n");
  TerminalSession run(folder.path(), optionsFor(folder, {"-q"}));
  run.runToEnd();
  ASSERT_FALSE(run.timedOut());
  EXPECT_EQ(run.exitStatus(), 0);
  EXPECT_EQ(folder.read("stderr.txt"), "");
  EXPECT_EQ(folder.read("menu.ans").value_or("|").find('|'), std::string::npos);
  EXPECT_EQ(folder.read("plain.ans"), crlfLines({red + "\x1b[2J", red + line}))
      << "an entry without the option keeps its codes as text";

  TerminalSession view(folder.path(), optionsFor(folder, {"--view", "menu.ans"}));
  view.runToEnd();
  ASSERT_FALSE(view.timedOut());
  EXPECT_EQ(view.exitStatus(), 0);
  const VirtualScreen& screen = view.screen();
  const std::string shown = "Today: the board is down from 22:00.";
  ASSERT_TRUE(showsAt(screen, 2, 1, shown)) << screen.text(2);
  const int black = terminalColour(0);
  EXPECT_TRUE(colouredAs(screen, 2, 1, 5, terminalColour(14), black));
  EXPECT_TRUE(colouredAs(screen, 2, 6, 20, terminalColour(7), black));
  EXPECT_TRUE(colouredAs(screen, 2, 21, 24, terminalColour(12), black));
  EXPECT_TRUE(colouredAs(screen, 2, 25, static_cast<int>(shown.size()), terminalColour(7), black));
}

TEST(BoardFiles, ViewIntoAFileIsPlainTextAndNamesAFileItCannotRead) {
  WorkFolder folder;
  folder.write("news.ans", converted);
  int status = -1;
  const std::string text = outputOf(
      folder, std::string(TINTWELL_BINARY) + " --view news.ans missing.ans 2>stderr.txt", status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(text, "\nCafé José Müller - \"quoted\"\n┌──┐\n│ok│ ?\n" + words.substr(0, 79) +
                      "\nword word word word\nLódz\n");
  EXPECT_EQ(folder.read("stderr.txt"), "tintwell: cannot read 'missing.ans': file not found\n");
}

// A view whose read blocks for ever (a FIFO whose writer never writes) or never
// ends (/dev/zero) ends within a second of a terminating signal, by that signal,
// with its line on stderr and the terminal's colours given back.
TEST(BoardFiles, ViewEndsBySignalWhileAReadBlocksOrNeverEnds) {
  WorkFolder folder;
  const std::string fifo = (folder.path() / "silent.ans").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* file;
    int signalNumber;
  };
  for (const Case& c : {Case{"silent.ans", SIGTERM}, Case{"silent.ans", SIGINT},
                        Case{"/dev/zero", SIGHUP}, Case{"/dev/zero", SIGTERM}}) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.signalNumber));
    SessionOptions options = optionsFor(folder, {});
    // The FIFO's writer holds it open and writes nothing while the view runs.
    options.shellCommand = "exec 3<>silent.ans; exec \"$TINTWELL\" --view " + std::string(c.file);
    TerminalSession session(folder.path(), options);
    double signalledAt = -1;
    session.runToEnd([&](TerminalSession& running) {
      if (signalledAt < 0 && running.secondsSinceStart() > 0.5) {
        running.signal(c.signalNumber);
        signalledAt = running.secondsSinceStart();
      }
    });
    ASSERT_FALSE(session.timedOut());
    EXPECT_EQ(session.terminatingSignal(), c.signalNumber);
    EXPECT_LT(session.runSeconds() - signalledAt, 1.0);
    EXPECT_EQ(folder.read("stderr.txt"),
              "tintwell: ended by signal " + std::to_string(c.signalNumber) + "\n");
  }
}

// Ctrl+C in the middle of a long view ends it by the signal; the next program on
// the terminal writes in the terminal's own colours, not the file's, and the line
// that tells why comes after the colours are given back.
TEST(BoardFiles, CtrlCDuringAViewGivesTheColoursBack) {
  WorkFolder folder;
  std::string line = "\x1b[1;33;44m" + std::string(70, '\xb1') + "\r\n";
  std::string file;
  while (file.size() < (std::size_t{40} << 20)) file += line;
  folder.write("long.ans", file);
  SessionOptions options = optionsFor(folder, {"--view", "long.ans"});
  TerminalSession session(folder.path(), options);
  bool pressed = false;
  session.runToEnd([&](TerminalSession& running) {
    if (pressed || running.output().size() < 100000) return;
    running.press("\x03");
    pressed = true;
  });
  ASSERT_FALSE(session.timedOut());
  ASSERT_TRUE(pressed);
  EXPECT_EQ(session.terminatingSignal(), SIGINT);
  EXPECT_EQ(folder.read("stderr.txt"), "tintwell: ended by signal 2\n");
  const VirtualScreen& screen = session.screen();
  const int row = screen.cursorRow();
  EXPECT_EQ(screen.cursorColumn(), 1);
  session.writeAfterRun("$ prompt");
  EXPECT_TRUE(showsAt(screen, row, 1, "$ prompt"));
  EXPECT_TRUE(colouredAs(screen, row, 1, 8, defaultColour, defaultColour));
}

}  // namespace
}  // namespace tintwell::e2e
