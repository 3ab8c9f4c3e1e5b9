// The scripted source drives named buttons and axes through the Input subsystem: a press
// reads as went-down for exactly one frame and as held until its release. Scripted keys go
// through the keyboard and its bindings.

#include <gtest/gtest.h>

#include "engine/data/data_error.h"
#include "engine/input/device_input.h"
#include "support/world_fixture.h"

namespace {

class ScriptedInputTest : public ektest::WorldFixture {};

TEST_F(ScriptedInputTest, APressIsDownForOneFrameAndHeldUntilRelease) {
  script->press(3, "Jump");
  script->release(7, "Jump");
  std::vector<bool> down, held, up;
  // Frames are numbered from 1 and the script uses the same numbers, so entry i of each vector
  // belongs to frame i + 1. The press at 3 and release at 7 give held on frames 3 to 6 and up on
  // 7.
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
  // A value stays until the next one is set: -1 from frame 2 lasts through frame 3, and 0 takes
  // over on frame 4.
  script->setAxis(2, "Horizontal", -1);
  script->setAxis(4, "Horizontal", 0);
  // Sets one component of a two-dimensional axis by name. The 3 is clamped, so it reads as 1.
  script->setAxis(2, "DPad.y", 3);
  std::vector<float> horizontal;
  for (int frame = 1; frame <= 5; ++frame) {
    step();
    horizontal.push_back(input->getAxis("Horizontal"));
  }
  EXPECT_EQ(horizontal, (std::vector<float>{0, -1, -1, 0, 0}));
  EXPECT_EQ(input->getAxis("DPad.y"), 1);
}


TEST_F(ScriptedInputTest, ScriptedKeysGoThroughTheKeyboardBindings) {
  ek::DeviceInput* keyboard = input->source<ek::DeviceInput>();
  ASSERT_NE(keyboard, nullptr);
  // Key events need a keyboard to go to, so this comes before the first step.
  script->sendKeysTo(keyboard);
  // A scripted key takes one frame longer than a scripted button, because its event is first
  // handed to the keyboard and read from there on the next frame. Pressed at 2 and released at 4,
  // it is held on frames 3 and 4.
  script->pressKey(2, "Escape");
  script->releaseKey(4, "Escape");
  std::vector<bool> pause, cancel;
  for (int frame = 1; frame <= 6; ++frame) {
    step();
    pause.push_back(input->getButton("Pause"));
    cancel.push_back(input->getButtonDown("Cancel"));
  }
  EXPECT_EQ(pause, (std::vector<bool>{false, false, true, true, false, false})) << "seen from the frame after";
  EXPECT_EQ(cancel, (std::vector<bool>{false, false, true, false, false, false})) << "one key, every input bound to it";
}

TEST(ScriptedInputFileTest, AnUnknownKeyNameIsRefusedNamingTheFileAndTheEvent) {
  // Written as 3u because nlohmann's parser stores whole numbers without a sign as unsigned, and
  // the built script should look like a parsed one.
  nlohmann::json script = {{"events", {{{"frame", 3u}, {"pressKey", "NoSuchKey"}}}}};
  try {
    ek::ScriptedInput::fromJson(script, "keys.json");
    FAIL() << "accepted";
  } catch (const ek::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("keys.json: events[0]: \"pressKey\" needs a key name"), std::string::npos) << e.what();
  }
}

}  // namespace
