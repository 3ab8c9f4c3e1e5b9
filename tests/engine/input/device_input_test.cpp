// Keyboard and game-pad events reach the named buttons and axes through the project's input
// map (fed synthetic SDL events, as the window feeds real ones); bad maps are clear errors.

#include <gtest/gtest.h>

#include "engine/data/data_error.h"
#include "engine/input/device_input.h"
#include "support/world_fixture.h"

namespace {

// Sets the scancode, which is the physical key, and leaves the symbol alone, so the bindings under
// test must work from key positions.
SDL_Event key(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  return e;
}
SDL_Event padButton(SDL_GameControllerButton b, bool down, SDL_JoystickID pad = 0) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}
// The value uses SDL's signed 16-bit range, where 32767 is full deflection in the positive
// direction.
SDL_Event padAxis(SDL_GameControllerAxis a, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(a);
  e.caxis.value = value;
  return e;
}

class DeviceInputTest : public ektest::WorldFixture {
 protected:
  // The device source belongs to the fixture's input, and this is just a pointer to it. Events
  // sent to it take effect at the next step(), which is why the tests send first, then step, then
  // read.
  DeviceInputTest() { devices = input->source<ek::DeviceInput>(); }
  void send(const SDL_Event& e) { devices->handleEvent(e); }
  ek::DeviceInput* devices = nullptr;
};

TEST_F(DeviceInputTest, TheProjectMapDrivesTheGameNames) {
  // Stops the test here if the input has no device source, before send() would use the null
  // pointer.
  ASSERT_NE(devices, nullptr);
  struct Case {
    const char* what;
    SDL_Event press, release;
    const char* button;
  } cases[] = {
      {"space", key(SDL_SCANCODE_SPACE, true), key(SDL_SCANCODE_SPACE, false), "Jump"},
      {"pad a", padButton(SDL_CONTROLLER_BUTTON_A, true), padButton(SDL_CONTROLLER_BUTTON_A, false), "Jump"},
      {"left shift", key(SDL_SCANCODE_LSHIFT, true), key(SDL_SCANCODE_LSHIFT, false), "Dash"},
      {"c", key(SDL_SCANCODE_C, true), key(SDL_SCANCODE_C, false), "Attack"},
      {"pad x", padButton(SDL_CONTROLLER_BUTTON_X, true), padButton(SDL_CONTROLLER_BUTTON_X, false), "Attack"},
      {"return", key(SDL_SCANCODE_RETURN, true), key(SDL_SCANCODE_RETURN, false), "Submit"},
      {"pad start", padButton(SDL_CONTROLLER_BUTTON_START, true), padButton(SDL_CONTROLLER_BUTTON_START, false), "Pause"},
  };
  // Each case goes through press, hold and release, and ends released. That matters because inputs
  // share a button: space and pad a both drive Jump, and a press left over from one would hide the
  // other's.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    send(c.press);
    step();
    EXPECT_TRUE(input->getButtonDown(c.button));
    step();
    EXPECT_TRUE(input->getButton(c.button));
    EXPECT_FALSE(input->getButtonDown(c.button));
    send(c.release);
    step();
    EXPECT_FALSE(input->getButton(c.button));
    EXPECT_TRUE(input->getButtonUp(c.button));
  }
}

TEST_F(DeviceInputTest, AxesFromKeysDPadAndStick) {
  send(key(SDL_SCANCODE_LEFT, true));
  step();
  EXPECT_EQ(input->getAxis("Horizontal"), -1);
  EXPECT_EQ(input->getAxis2D("DPad").x, -1);
  // Left is still held here, so the axis gets -1 and 1 together and their sum is 0.
  send(key(SDL_SCANCODE_RIGHT, true));
  step();
  EXPECT_EQ(input->getAxis("Horizontal"), 0) << "both directions held cancel out";
  // Both keys are let go before the pad is tried, so what follows comes from the pad alone.
  send(key(SDL_SCANCODE_LEFT, false));
  send(key(SDL_SCANCODE_RIGHT, false));

  send(padButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true));
  step();
  EXPECT_EQ(input->getAxis("Vertical"), 1);
  send(padButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false));

  // SDL's stick y grows downwards; "Vertical" is up-positive. Inside the dead zone reads 0.
  send(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767));
  step();
  EXPECT_FLOAT_EQ(input->getAxis("Vertical"), 1);
  // 16384 of 32767 is about 0.5. With a dead zone of 0.25 the remaining travel is stretched back
  // to the full range: (0.5 - 0.25) / 0.75 is about 0.333, negative because the stick points down.
  // Without the stretch the axis would jump from 0 to 0.25 at the edge of the zone.
  send(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 16384));
  step();
  EXPECT_NEAR(input->getAxis("Vertical"), -(0.5 - 0.25) / 0.75, 1e-3);
  // 6000 of 32767 is about 0.18, which is below 0.25.
  send(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 6000));
  step();
  EXPECT_EQ(input->getAxis("Vertical"), 0);
}

// A tap that goes down and up between two frames is a press all the same: down once on the
// next frame and never again, and never held.
TEST_F(DeviceInputTest, ATapShorterThanAFrameGoesDownOnceOnTheNextFrame) {
  // The events in between are sent without a step, and downs is the number of frames that should
  // report a press. The two keys overlap, down, down, up, up, and still make a single press of
  // Jump.
  struct Case {
    const char* what;
    std::vector<SDL_Event> between;
    int downs;
  } cases[] = {
      {"key tap", {key(SDL_SCANCODE_SPACE, true), key(SDL_SCANCODE_SPACE, false)}, 1},
      {"pad tap", {padButton(SDL_CONTROLLER_BUTTON_A, true), padButton(SDL_CONTROLLER_BUTTON_A, false)}, 1},
      {"two keys of the same button", {key(SDL_SCANCODE_SPACE, true), key(SDL_SCANCODE_Z, true), key(SDL_SCANCODE_SPACE, false),
                                       key(SDL_SCANCODE_Z, false)}, 1},
      {"a release alone", {key(SDL_SCANCODE_SPACE, false)}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    step();
    for (const SDL_Event& e : c.between) send(e);
    int downs = 0;
    // Watches three frames rather than one, so a press that comes late or repeats is counted as
    // well.
    for (int frame = 0; frame < 3; ++frame) {
      step();
      downs += input->getButtonDown("Jump") ? 1 : 0;
      EXPECT_FALSE(input->getButton("Jump")) << "a tap is never held";
    }
    EXPECT_EQ(downs, c.downs);
  }
  // A key re-pressed within a frame while held before counts as a new press.
  send(key(SDL_SCANCODE_SPACE, true));
  step();
  // At the next step the key is held just as it was before, so comparing the state of two frames
  // would miss this press. The events in between have to be remembered.
  send(key(SDL_SCANCODE_SPACE, false));
  send(key(SDL_SCANCODE_SPACE, true));
  step();
  EXPECT_TRUE(input->getButtonDown("Jump"));
  // A press before focus was lost does not fire when input is read again.
  send(key(SDL_SCANCODE_SPACE, false));
  step();
  send(key(SDL_SCANCODE_C, true));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The press of C is still waiting to be read at this point, and losing focus has to discard it
  // along with the held state.
  send(focus);
  step();
  EXPECT_FALSE(input->getButtonDown("Attack"));
}

TEST_F(DeviceInputTest, LosingFocusReleasesEverything) {
  send(key(SDL_SCANCODE_SPACE, true));
  send(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  step();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No key release or centred stick is sent, so this one event must clear both the button and the
  // axis.
  send(focus);
  step();
  EXPECT_FALSE(input->getButton("Jump"));
  EXPECT_EQ(input->getAxis("Horizontal"), 0);
}

// Parses maps directly and needs no world, hence a plain TEST. Each message starts with
// project.json and then gives the path down to the bad setting. The dead zone of 1.5 is refused
// because it exceeds the stick's full travel of 1.
TEST(InputMapTest, BadEntriesNameWhereAndWhat) {
  struct Case {
    nlohmann::json map;
    std::string message;
  } cases[] = {
      {{{"buttons", {{"Jump", {{"keys", {"Spacebarr"}}}}}}}, "input.buttons.Jump.keys: unknown key \"Spacebarr\""},
      {{{"buttons", {{"Jump", {{"pad", {"q"}}}}}}}, "input.buttons.Jump.pad: unknown game-pad button \"q\""},
      {{{"buttons", {{"Jump", {{"key", {"Z"}}}}}}}, "input.buttons.Jump.key: unknown setting"},
      {{{"axes", {{"Horizontal", {{"padAxis", "sideways"}}}}}}, "input.axes.Horizontal.padAxis: unknown game-pad axis"},
      {{{"axes", {{"Horizontal", {{"negative", "Left"}}}}}}, "input.axes.Horizontal.negative: expected a list"},
      {{{"deadZone", 1.5}}, "input.deadZone: must be"},
  };
  for (const auto& c : cases) {
    try {
      ek::InputMap::fromJson(c.map);
      // Does not return, unlike FAIL, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.map.dump();
    } catch (const ek::DataError& e) {
      EXPECT_NE(std::string(e.what()).find("project.json: " + c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
