// SPDX-License-Identifier: MIT
#include "control/program.h"

#include <gtest/gtest.h>

#include <csignal>

#include "core/run_error.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::RunFixture;

// Seconds in one tick of the PC timer: its 1193182 Hz clock divided by 65536, about 0.055 s, or
// 18.2 ticks a second.
const double tick = 65536.0 / 1193182.0;

void writeConfiguration(RunFixture& f, const std::string& content) {
  f.files.addFile("/work/tintwell.cfg", content);
}

TEST(ErrorTrapTest, ShowsTheCodeWithTwoSpacesBeforeItsDigits) {
  struct Case {
    std::string configuration;
    std::string numberText;
    int status;
  };
  const Case cases[] = {
      {"news.txt\r\n", "Error Number  5 ", 5},
      {"missing/news.txt news.ans red\r\n", "Error Number  76 ", 76},
  };
  for (const Case& c : cases) {
    RunFixture f;
    writeConfiguration(f, c.configuration);
    EXPECT_EQ(runProgram(f.run), c.status);
    EXPECT_EQ(f.text(6, 6, 23), "Error Encountered!");
    // The text starts at column 7, so a one-digit code, 16 characters with its blanks, ends at
    // column 22. The next check wants the other 58 columns blank, which rules out a stray
    // character behind the number.
    EXPECT_EQ(f.text(8, 7, 6 + static_cast<int>(c.numberText.size())), c.numberText);
    EXPECT_EQ(f.text(8, 7 + static_cast<int>(c.numberText.size()), 80),
              std::string(74 - c.numberText.size(), ' '));
    // The banner is gone: the trap cleared the screen in the banner's colours.
    EXPECT_EQ(f.text(2, 1, 80), std::string(80, ' '));
    EXPECT_EQ(f.attribute(6, 6), 0x1D);
    EXPECT_EQ(f.attribute(1, 1), 0x1D);
    EXPECT_EQ(f.text(10, 25, 53), "Thank you for using TINTWELL!");
  }
}

TEST(ErrorTrapTest, SweepsSixtyTwoTonesThenWaitsThreeSeconds) {
  RunFixture f;
  writeConfiguration(f, "news.txt\r\n");
  runProgram(f.run);
  const auto& events = f.devices.toneOutput.events;
  ASSERT_EQ(events.size(), 62u);
  // Each i gives one high and one low tone, so events come in pairs and i = 10 lands on events 0
  // and 1. There the tones are 1000 Hz and 200 Hz, divisors 1193 and 5965 after integer division;
  // at i = 40 they are 4000 Hz and 500 Hz.
  for (int i = 10; i <= 40; ++i) {
    const auto& high = events[2 * (i - 10)];
    const auto& low = events[2 * (i - 10) + 1];
    EXPECT_EQ(high.divisor, 1193180 / (100 * i));
    EXPECT_EQ(high.steps, 13);
    EXPECT_EQ(low.divisor, 1193180 / (10 * i + 100));
    EXPECT_EQ(low.steps, 16);
  }
  // The sweep's 62 tones last about 1.5 s; the wait begins while the last two sound.
  const double sweep = 31 * (13 + 16) * 2048.0 / 1193182.0;
  const double wait = 55 * tick;
  const double closing = 2 * 18 * tick + 18 * 0.1;
  // The sum is about 8.34 s. The tolerance takes in the overlap of the last two tones, 29 steps or
  // about 0.05 s, which sweep and wait both count.
  EXPECT_NEAR(f.devices.clock.elapsed(), sweep + wait + closing, 0.15);
}

TEST(ErrorTrapTest, AKeyDuringTheSweepDoesNotShortenTheWaitButOneDuringItDoes) {
  RunFixture before;
  writeConfiguration(before, "news.txt\r\n");
  before.devices.keyboard.pressAt(0.5);
  runProgram(before.run);

  RunFixture during;
  writeConfiguration(during, "news.txt\r\n");
  during.devices.keyboard.pressAt(2.0);
  runProgram(during.run);

  const double wait = 55 * tick;
  // The key at 0.5 s falls in the sweep, so that run waits its full time, until about 1.45 + 3.02
  // = 4.47 s. The key at 2.0 s ends the other wait there, a difference of about 2.47 s. What
  // follows takes the same time in both runs and cancels out.
  EXPECT_NEAR(before.devices.clock.elapsed() - during.devices.clock.elapsed(), (1.45 + wait) - 2.0,
              0.15);
}

TEST(ProgramTest, ExitStatusTellsHowTheRunEnded) {
  struct Case {
    const char* what;
    std::optional<std::string> configuration;
    int status;
  };
  const Case cases[] = {
      {"complete run", "a.txt a.ans red\r\n", 0},
      {"configuration of comments only", "~ nothing yet\r\n", 0},
      {"missing configuration", std::nullopt, 1},
      {"empty configuration", "", 1},
      {"colour error", "a.txt a.ans Red\r\n", 1},
      {"missing source", "b.txt b.ans red\r\n", 1},
      {"too few fields", "a.txt a.ans\r\n", 5},
      {"output names its source", "a.txt a.txt red\r\n", 55},
  };
  for (const Case& c : cases) {
    RunFixture f;
    f.files.addFile("/work/a.txt", "Hello\r\n");
    if (c.configuration) writeConfiguration(f, *c.configuration);
    EXPECT_EQ(runProgram(f.run), c.status) << c.what;
    EXPECT_EQ(f.files.openHandleCount(), 0) << c.what;
  }
}

// A fault of the program itself must not read as any way a run can end.
TEST(ProgramTest, TheInternalFaultStatusIsNoOtherStatus) {
  // Only the codes listed here are compared, so a code added to ErrorCode needs a place in this
  // list too.
  const ErrorCode codes[] = {
      ErrorCode::illegalFunctionCall, ErrorCode::outOfMemory,  ErrorCode::outOfStringSpace,
      ErrorCode::badFileNameOrNumber, ErrorCode::fileNotFound, ErrorCode::fileAlreadyOpen,
      ErrorCode::deviceIoError,       ErrorCode::diskFull,     ErrorCode::inputPastEndOfFile,
      ErrorCode::badFileName,         ErrorCode::tooManyFiles, ErrorCode::deviceUnavailable,
      ErrorCode::permissionDenied,    ErrorCode::diskNotReady, ErrorCode::diskMediaError,
      ErrorCode::pathFileAccessError, ErrorCode::pathNotFound,
  };
  for (ErrorCode code : codes) EXPECT_NE(exitInternalFault, toInt(code));
  EXPECT_NE(exitInternalFault, exitComplete);
  EXPECT_NE(exitInternalFault, exitAlert);
  // A run ended by signal n exits with 128 + n, so the fault status has to miss that whole range
  // as well.
  for (int signalNumber = 1; signalNumber <= SIGRTMAX; ++signalNumber)
    EXPECT_NE(exitInternalFault, 128 + signalNumber) << "signal " << signalNumber;
}

TEST(ProgramTest, EndsWithTheClosingScreenAndNeverClearsIt) {
  RunFixture f;
  f.files.addFile("/work/a.txt", "Hello\r\n");
  writeConfiguration(f, "a.txt a.ans red\r\n");
  EXPECT_EQ(runProgram(f.run), 0);
  EXPECT_EQ(f.text(15, 25, 53), "Thank you for using TINTWELL!");
  EXPECT_EQ(f.run.console.cursorRow(), 22);
  EXPECT_EQ(f.run.console.cursorColumn(), 1);
  // The display was brought up to date with the final picture.
  EXPECT_EQ(f.devices.display.shown, f.run.console.cells());
}

TEST(ProgramTest, MonochromeErrorAndClosingScreensAreLightGreyOnBlack) {
  RunFixture f(testing::monochromeFacts());
  // Too few fields bring up the error screen, and the closing text joins it, so one look at the
  // final picture covers both.
  writeConfiguration(f, "news.txt\r\n");
  EXPECT_EQ(runProgram(f.run), 5);
  EXPECT_FALSE(f.devices.display.colour);
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(f.attribute(row, column), 0x07);
}

TEST(ProgramTest, ASignalEndsTheRunAtOnceAndClosesItsFiles) {
  RunFixture f;
  f.files.addFile("/work/a.txt", "Hello\r\n");
  writeConfiguration(f, "a.txt a.ans red\r\n");
  f.devices.clock.interruptAt(2.0, SIGINT);
  EXPECT_EQ(runProgram(f.run), 128 + SIGINT);
  EXPECT_NEAR(f.devices.clock.elapsed(), 2.0, 0.01);
  EXPECT_EQ(f.files.openHandleCount(), 0);
  // The output is whole because its conversion is done before 2.0 s; the signal cuts short only
  // what comes after.
  EXPECT_EQ(f.files.content("/work/a.ans"), "\x1b[0;31m\x1b[2J\r\n\x1b[0;31mHello\r\n");
}

TEST(ProgramTest, AFailedRunKeepsItsOwnStatusWhenClosingItsFilesFailsToo) {
  RunFixture f;
  // The source is left open by the failing output open; closing it fails at the end.
  f.files.addFile("/work/a.txt", "Hello\r\n");
  writeConfiguration(f, "a.txt missing/a.ans red\r\n");
  // This later fault must not replace the 76 of the missing folder, which ended the run first.
  f.files.injectFault("/work/a.txt", testing::FileCall::close, 1, FileFault::deviceError);
  EXPECT_EQ(runProgram(f.run), 76);
  // The handle counts as released even though its close reported a failure.
  EXPECT_EQ(f.files.openHandleCount(), 0);
}

}  // namespace
}  // namespace tintwell
