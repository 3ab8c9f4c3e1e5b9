// The scripted source drives named buttons and axes through the Input subsystem: a press
// reads as went-down for exactly one frame and as held until its release.

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

class ScriptedInputTest : public ektest::WorldFixture {};

TEST_F(ScriptedInputTest, APressIsDownForOneFrameAndHeldUntilRelease) {
  script->press(3, "Jump");
  script->release(7, "Jump");
  std::vector<bool> down, held, up;
  for (int frame = 1; frame <= 9; ++frame) {
    step();
    down.push_back(input->getButtonDown("Jump"));
    held.push_back(input->getButton("Jump"));
    up.push_back(input->getButtonUp("Jump"));
  }
  EXPECT_EQ(down, (std::vector<bool>{false, false, true, false, false, false, false, false, false}));
  EXPECT_EQ(held, (std::vector<bool>{false, false, true, true, true, true, false, false, false}));
  EXPECT_EQ(up, (std::vector<bool>{false, false, false, false, false, false, true, false, false}));
}

TEST_F(ScriptedInputTest, AxesKeepTheirValueAndAreClamped) {
  script->setAxis(2, "Horizontal", -1);
  script->setAxis(4, "Horizontal", 0);
  script->setAxis(2, "DPad.y", 3);
  std::vector<float> horizontal;
  for (int frame = 1; frame <= 5; ++frame) {
    step();
    horizontal.push_back(input->getAxis("Horizontal"));
  }
  EXPECT_EQ(horizontal, (std::vector<float>{0, -1, -1, 0, 0}));
  EXPECT_EQ(input->getAxis("DPad.y"), 1);
}

}  // namespace
