// SPDX-License-Identifier: MIT
#include "platform/terminal_display.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/signals.h"
#include "platform/terminal_renderer.h"

namespace tintwell {
namespace {

// The display writing into a pipe, as it does into a log file: no terminal involved.
class PipedDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(ends_), 0);
    input_ = open("/dev/null", O_RDONLY);
    ASSERT_GE(input_, 0);
  }
  void TearDown() override {
    for (int fd : {ends_[0], ends_[1], input_})
      if (fd >= 0) close(fd);
  }
  std::string drain() {
    close(ends_[1]);
    ends_[1] = -1;
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(ends_[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    return out;
  }

  int ends_[2] = {-1, -1};
  int input_ = -1;
};

CellGrid pictureWith(std::uint8_t character) {
  CellGrid grid{};
  grid[cellIndex(2, 3)] = Cell{character, 0x1E};
  grid[cellIndex(2, 4)] = Cell{'k', 0x1E};
  return grid;
}

TEST_F(PipedDisplayTest, WritesOnlyTheLastPictureAsTextAtTheEnd) {
  {
    ProgramOutput output(dup(ends_[1]));
    TerminalDisplay display(input_, output, true);
    display.setColourMode(true);
    display.show(pictureWith('a'));
    display.bell();
    display.show(pictureWith(0x1B));
    display.finish();
    display.finish();
  }
  const std::string out = drain();
  EXPECT_EQ(out, plainTextPicture(pictureWith(0x1B)));
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
  EXPECT_EQ(out.find('\a'), std::string::npos);
}

TEST_F(PipedDisplayTest, WithoutFinishNothingIsWritten) {
  {
    ProgramOutput output(dup(ends_[1]));
    TerminalDisplay display(input_, output, true);
  }
  EXPECT_EQ(drain(), "");
}

TEST_F(PipedDisplayTest, AClosedReaderDoesNotEndTheProcess) {
  close(ends_[0]);
  ends_[0] = -1;
  SignalWatch signals;
  ProgramOutput output(dup(ends_[1]));
  TerminalDisplay display(input_, output, true);
  display.show(pictureWith('a'));
  const WriteResult result = display.finish();
  EXPECT_EQ(result.kind, WriteResult::Kind::failed);
  EXPECT_EQ(result.error, EPIPE);
}

}  // namespace
}  // namespace tintwell
