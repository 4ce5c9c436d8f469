#include "control/run_ending.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintwell {
namespace {

using Kind = RunEnding::Kind;

RunEnding ofKind(Kind kind, std::string file, int line = 0) {
  RunEnding ending;
  ending.kind = kind;
  ending.file = std::move(file);
  ending.line = line;
  return ending;
}

RunEnding failure(std::string file, int line, ErrorCode code) {
  RunEnding ending = ofKind(Kind::failed, std::move(file), line);
  ending.code = code;
  return ending;
}

RunEnding withNote(RunEnding ending, std::string_view note) {
  ending.note = note;
  return ending;
}

RunEnding badColour(std::string colour) {
  RunEnding ending = ofKind(Kind::badColour, "tintwell.cfg", 4);
  ending.colour = std::move(colour);
  return ending;
}

RunEnding interrupted(int signalNumber) {
  RunEnding ending = ofKind(Kind::interrupted, "");
  ending.signalNumber = signalNumber;
  return ending;
}

TEST(RunEndingTest, EachWayARunEndsGivesItsOneLine) {
  struct Case {
    RunEnding ending;
    std::string line;
  };
  const std::vector<Case> cases = {
      {RunEnding{}, ""},
      {failure("news/out.ans", 0, ErrorCode::pathNotFound),
       "tintwell: news/out.ans: error 76: path not found\n"},
      {failure("news.ans", 0, ErrorCode::deviceIoError),
       "tintwell: news.ans: error 57: device I/O error\n"},
      {failure("old.ans", 0, ErrorCode::pathFileAccessError),
       "tintwell: old.ans: error 75: path/file access error\n"},
      {failure("tintwell.cfg", 3, ErrorCode::illegalFunctionCall),
       "tintwell: tintwell.cfg, line 3: error 5: illegal function call\n"},
      {failure("", 0, ErrorCode::outOfMemory), "tintwell: error 7: out of memory\n"},
      {withNote(failure("tintwell.cfg", 3, ErrorCode::illegalFunctionCall),
                "an entry needs a source, an output and a colour"),
       "tintwell: tintwell.cfg, line 3: error 5: illegal function call (an entry needs a source, "
       "an output and a colour)\n"},
      {badColour("Red"), "tintwell: tintwell.cfg, line 4: bad colour \"Red\"\n"},
      {ofKind(Kind::missingBulletin, "weather.txt"),
       "tintwell: weather.txt: bulletin not found or empty\n"},
      {ofKind(Kind::missingConfiguration, "other.cfg"),
       "tintwell: other.cfg: configuration not found or empty\n"},
      {interrupted(15), "tintwell: ended by signal 15\n"},
      // Names come from the user's files: their control bytes never reach the terminal.
      {failure("news\x1b[2J.txt", 0, ErrorCode::badFileName),
       "tintwell: news\\x1b[2J.txt: error 64: bad file name\n"},
      {badColour("red\t\x7f"), "tintwell: tintwell.cfg, line 4: bad colour \"red\\x09\\x7f\"\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(stderrLine(c.ending), c.line);
}

}  // namespace
}  // namespace tintwell
