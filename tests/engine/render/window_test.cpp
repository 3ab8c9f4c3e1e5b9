// The window's event handling, on SDL's dummy video driver (no display needed): F11 toggles
// fullscreen, closing ends the run, keys reach the named input and mouse clicks reach the
// UI in logical pixels.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/engine_systems.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "support/world_fixture.h"

namespace {

// Builds its own world instead of using WorldFixture, because these tests need one that is not
// headless. The world owns the render system and so the window; the raw pointer here is valid only
// while the world lives.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ek::Log::global().setEchoLevel(ek::LogLevel::Error);
    ek::WorldOptions options;
    options.dataDir = ektest::sourceDir() / "data";
    options.headless = false;
    // Opening a window can fail on a machine without a usable video driver. GTEST_SKIP then
    // returns from SetUp and the test body does not run, so the window pointer is never used while
    // null.
    try {
      world = std::make_unique<ek::World>(options);
      ek::addEngineSystems(*world);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no window here: " << e.what();
    }
    window = world->system<ek::RenderSystem>()->window();
  }
  void push(SDL_Event e) { SDL_PushEvent(&e); }
  // Events are pumped before the world runs, so whatever a test has pushed takes effect within
  // this same frame.
  void frame() {
    window->pumpEvents();
    world->runFrame(1.0f / 60.0f);
  }
  // Fills both the key code and the scan code, as a real SDL key event would. The modifiers travel
  // inside the event, so Alt+Enter needs no separate event for Alt.
  static SDL_Event key(SDL_Keycode sym, SDL_Scancode code, bool down, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    return e;
  }
  std::unique_ptr<ek::World> world;
  ek::Window* window = nullptr;
};

TEST_F(WindowTest, F11AndAltEnterToggleFullscreenAndClosingEndsTheRun) {
  push(key(SDLK_F11, SDL_SCANCODE_F11, true));
  frame();
  EXPECT_TRUE(window->fullscreen());
  // The second shortcut undoes what F11 did, so both are shown to toggle.
  push(key(SDLK_RETURN, SDL_SCANCODE_RETURN, true, KMOD_LALT));
  frame();
  EXPECT_FALSE(window->fullscreen());
  EXPECT_FALSE(world->system<ek::Input>()->getButton("Submit")) << "Alt+Enter is the window's, not the game's";
  EXPECT_FALSE(window->closeRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  frame();
  EXPECT_TRUE(window->closeRequested());
}

TEST_F(WindowTest, KeysReachTheNamedInputAndTheMouseClicksInLogicalPixels) {
  push(key(SDLK_SPACE, SDL_SCANCODE_SPACE, true));
  frame();
  EXPECT_TRUE(world->system<ek::Input>()->getButtonDown("Jump"));

  world->data().addScene("Menu", {{"objects",
                                   {{{"name", "Canvas"},
                                     {"components", {{{"type", "Canvas"}}}},
                                     {"children",
                                      {{{"name", "Play"},
                                        {"components", {{{"type", "Image"}, {"size", {40, 40}}}, {{"type", "Button"}}}}}}}}}}});
  world->loadSceneNow("Menu");
  int clicks = 0;
  // Captures the local counter by reference, so frames that may click have to run before this test
  // returns.
  world->find("Play")->getComponent<ek::Button>()->addListener([&] { ++clicks; });
  frame();
  // The window is twice the logical size: (640, 360) in the window is the logical centre.
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    // A mouse event names the window it belongs to, so a hand-made one has to carry this window's
    // id.
    e.button.windowID = window->windowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 640;
    e.button.y = 360;
    push(e);
  }
  // Press and release are both in the queue by now and are handled in one pump. The second frame
  // lets a late click arrive and would also show one being counted twice.
  frame();
  frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
