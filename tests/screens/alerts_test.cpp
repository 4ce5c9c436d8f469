// SPDX-License-Identifier: MIT
#include "screens/alerts.h"

#include <gtest/gtest.h>

#include "control/program.h"
#include "control/run.h"
#include "support/run_fixture.h"

namespace tintwell {
namespace {

using testing::RunFixture;

const std::string lead = "Error Condition: No blt named ";
const std::string advice = "Check tintwell.cfg for correct bulletin name and location";
const std::string colourMessage =
    "Color error has occurred: check your tintwell.cfg color choices!";

// A path of n bytes that shows where each of its bytes landed.
std::string pathOf(int n) {
  std::string path;
  for (int i = 0; i < n; ++i) path += static_cast<char>('a' + i % 26);
  return path;
}

TEST(MissingFileAlertTest, PlacesPathAndTailByTheFitRule) {
  struct Case {
    int length;
    int pathRow, pathColumn;  // where the path starts (0: nothing shown)
    int tailRow, tailColumn;  // where " found!" starts
  };
  const Case cases[] = {
      {0, 0, 0, 8, 47},  {1, 8, 47, 8, 48}, {20, 8, 47, 8, 67}, {27, 8, 47, 8, 74},
      {28, 8, 47, 9, 1}, {30, 8, 47, 9, 1}, {34, 8, 47, 9, 1},  {35, 9, 1, 9, 36},
      {40, 9, 1, 9, 41}, {73, 9, 1, 9, 74}, {74, 9, 1, 10, 1},  {80, 9, 1, 10, 1},
      {85, 9, 1, 10, 6},
  };
  for (const Case& c : cases) {
    RunFixture f;
    finishRun(f.run, MissingBulletin{pathOf(c.length)});
    EXPECT_EQ(f.text(8, 17, 46), lead) << c.length;
    if (c.length > 0 && c.length <= 80) {
      EXPECT_EQ(f.text(c.pathRow, c.pathColumn, c.pathColumn + c.length - 1), pathOf(c.length))
          << c.length;
    }
    EXPECT_EQ(f.text(c.tailRow, c.tailColumn, c.tailColumn + 6), " found!") << c.length;
    EXPECT_EQ(f.text(11, 11, 67), advice) << c.length;
    EXPECT_EQ(f.text(13, 25, 53), "Thank you for using TINTWELL!") << c.length;
    EXPECT_EQ(f.run.exitStatus(), exitAlert);
  }
}

TEST(MissingFileAlertTest, WritesFirstThenSoundsTheSiren) {
  RunFixture f;
  f.run.console.setColour(13, 1);
  finishRun(f.run, MissingBulletin{});
  const auto& events = f.devices.toneOutput.events;
  ASSERT_EQ(events.size(), 16u);
  EXPECT_EQ(events.front().at, 0.0);
  EXPECT_EQ(f.attribute(8, 17), 0x1D);
  // The siren has no wait of its own: the closing screen follows while it sounds.
  EXPECT_LT(events.back().at, 0.5);
}

// Notes what the screen showed when the first tone was queued.
class ScreenAtFirstTone : public ToneOutput {
 public:
  explicit ScreenAtFirstTone(const testing::FakeDisplay& display) : display_(display) {}
  void queue(std::uint16_t, std::uint16_t) override {
    if (tones++ == 0) shownAtFirstTone = display_.shown;
  }
  void silence() override {}
  CellGrid shownAtFirstTone{};
  int tones = 0;

 private:
  const testing::FakeDisplay& display_;
};

TEST(ColourAlertTest, SirenFirstThenMessageThenThreeSecondWait) {
  testing::MemoryFileSystem files;
  testing::TestPlatform devices(files);
  ScreenAtFirstTone tones(devices.display);
  Platform platform{devices.display, devices.keyboard, devices.clock, tones, files, {}};
  tintwell::Run run(platform);
  run.console.setColour(13, 1);
  run.console.locate(12, 4);
  finishRun(run, BadColour{"tintwell.cfg", 1, "Red"});

  EXPECT_EQ(tones.tones, 16);
  EXPECT_EQ(tones.shownAtFirstTone[cellIndex(12, 4)].character, ' ');
  std::string message;
  for (int column = 4; column <= 67; ++column)
    message += static_cast<char>(run.console.cellAt(12, column).character);
  EXPECT_EQ(message, colourMessage);
  EXPECT_EQ(run.console.cellAt(12, 4).attribute, 0x1D);
  EXPECT_EQ(run.console.cellAt(14, 25).character, 'T');
  EXPECT_EQ(run.exitStatus(), exitAlert);
  // Siren (about 0.4 s, less the last two tones), 3 s, then the closing screen's 4 s.
  EXPECT_GT(devices.clock.elapsed(), 7.0);
}

TEST(ColourAlertTest, AKeyCutsTheThreeSecondWait) {
  RunFixture f;
  f.devices.keyboard.pressAt(0.6);  // the alert's own wait
  f.devices.keyboard.pressAt(1.0);  // the closing screen's first wait
  f.devices.keyboard.pressAt(3.0);  // its last wait, after the slide
  finishRun(f.run, BadColour{"tintwell.cfg", 1, "Red"});
  EXPECT_NEAR(f.devices.clock.elapsed(), 3.0, 0.01);
}

}  // namespace
}  // namespace tintwell
