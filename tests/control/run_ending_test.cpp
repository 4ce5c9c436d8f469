// SPDX-License-Identifier: MIT
#include "control/run_ending.h"

#include <gtest/gtest.h>

#include "core/shown_bytes.h"

#include <string>
#include <vector>

namespace tintwell {
namespace {

TEST(RunEndingTest, EachWayARunEndsGivesItsOneLineAndItsStatus) {
  struct Case {
    RunEnding ending;
    std::string line;
    int status;
  };
  const std::vector<Case> cases = {
      {RunEnding{}, "", 0},
      {RunFailed{ErrorCode::pathNotFound, "news/out.ans"},
       "tintwell: news/out.ans: error 76: path not found\n", 76},
      {RunFailed{ErrorCode::deviceIoError, "news.ans"},
       "tintwell: news.ans: error 57: device I/O error\n", 57},
      {RunFailed{ErrorCode::pathFileAccessError, "old.ans"},
       "tintwell: old.ans: error 75: path/file access error\n", 75},
      {RunFailed{ErrorCode::illegalFunctionCall, "tintwell.cfg", 3},
       "tintwell: tintwell.cfg, line 3: error 5: illegal function call\n", 5},
      {RunFailed{ErrorCode::outOfMemory}, "tintwell: error 7: out of memory\n", 7},
      {RunFailed{ErrorCode::illegalFunctionCall, "tintwell.cfg", 3,
                 "an entry needs a source, an output and a colour"},
       "tintwell: tintwell.cfg, line 3: error 5: illegal function call (an entry needs a source, "
       "an output and a colour)\n",
       5},
      {BadColour{"tintwell.cfg", 4, "Red"},
       "tintwell: tintwell.cfg, line 4: bad colour \"Red\" (did you mean \"red\"?)\n", 1},
      {BadColour{"tintwell.cfg", 4, "  Blue", ColourField::background},
       "tintwell: tintwell.cfg, line 4: bad background colour \"Blue\" (did you mean \"blue\"?)\n",
       1},
      {BadColour{"tintwell.cfg", 2, "purple"},
       "tintwell: tintwell.cfg, line 2: bad colour \"purple\"\n", 1},
      {MissingBulletin{"weather.txt"}, "tintwell: weather.txt: bulletin not found or empty\n", 1},
      {MissingConfiguration{"other.cfg"}, "tintwell: other.cfg: configuration not found or empty\n",
       1},
      {RunInterrupted{15}, "tintwell: ended by signal 15\n", 143},
      // Names come from the user's files: their control bytes never reach the terminal.
      {RunFailed{ErrorCode::badFileName, "news\x1b[2J.txt"},
       "tintwell: news\\x1b[2J.txt: error 64: bad file name\n", 64},
      {BadColour{"tintwell.cfg", 4, "red\t\x7f"},
       "tintwell: tintwell.cfg, line 4: bad colour \"red\\x09\\x7f\"\n", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stderrLine(c.ending), c.line);
    EXPECT_EQ(exitStatusOf(c.ending), c.status) << c.line;
  }
}

// What shows as itself stays; every other byte is written \xNN, so that a name
// neither breaks the line nor moves the cursor nor hides a part of itself.
TEST(ShownBytesTest, WritesEveryByteThatDoesNotShowAsItselfAsHex) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  const Case cases[] = {
      {"news.txt", "news.txt"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xb0", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xb0"},
      {"a\nb", "a\\x0ab"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1b[31m", "\\x1b[31m"},
      {"del\x7f", "del\\x7f"},
      // C1 controls: U+009B is a one-byte CSI on some terminals.
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},
      {"\xc2\x85", "\\xc2\\x85"},
      // Invalid UTF-8: a lone code page 437 byte, a stray continuation, a cut
      // sequence, an overlong form, a surrogate, beyond U+10FFFF.
      {"\x82t\xe9", "\\x82t\\xe9"},
      {"\x80", "\\x80"},
      {"\xe2\x82", "\\xe2\\x82"},
      {"\xc0\xaf", "\\xc0\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      // Invisible: the byte-order mark, a zero-width space, a direction override.
      {"\xef\xbb\xbfnews.txt", "\\xef\\xbb\\xbfnews.txt"},
      {"a\xe2\x80\x8b"
       "b",
       "a\\xe2\\x80\\x8b"
       "b"},
      {"\xe2\x80\xaetxt.exe", "\\xe2\\x80\\xaetxt.exe"},
  };
  for (const Case& c : cases) EXPECT_EQ(shownBytes(c.bytes), c.shown) << c.shown;
}

}  // namespace
}  // namespace tintwell
