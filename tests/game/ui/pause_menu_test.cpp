// The pause menu in play: Escape stops the game's time and resume continues where it stopped;
// the settings screen rebinds an input with the next key pressed. The store holds the game
// still too, and a press that closes one of these screens does nothing else.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/device_input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/flow/game_manager.h"
#include "game/player/player_controller.h"
#include "game/settings/settings_controller.h"
#include "game/ui/hud.h"
#include "game/ui/pause_menu.h"
#include "game/ui/settings_screen.h"
#include "game/ui/inventory_ui.h"
#include "game/player/hero_fixture.h"  // tests/game/player

namespace {

/// Sets `done` after waiting `seconds` of game time.
class TimedFlag : public ek::Component {
  EK_COMPONENT(TimedFlag)
 public:
  bool done = false;
  // The wait begins with the component's start, so its second is already running while openFloor()
  // waits for the game state.
  void start() override { startRoutine(run()); }

 private:
  ek::Routine run() {
    co_await ek::Wait(1.0f);
    done = true;
  }
};

// Key and pad events are fed to the device input as SDL events, so bindings, menus and hero all
// react as they do in play. openFloor() must run before hero, hud or menu is used.
class PauseMenuTest : public ektest::WorldFixture {
 protected:
  // The floor JSON in openFloor() names "TimedFlag", so the type has to be known before the scene
  // loads.
  PauseMenuTest() { world->registry().add<TimedFlag>(); }
  void key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    // The event is handed over directly, without SDL's own queue. Only the type and the scancode
    // are filled in; the rest stays zero.
    input->source<ek::DeviceInput>()->handleEvent(e);
  }
  void tap(SDL_Scancode code) {
    // The press and the release each get a frame of their own, so the press is seen before it
    // ends. A tap therefore costs two frames, which checks on elapsed time must count.
    key(code, true);
    step();
    key(code, false);
    step();
  }
  void padTap(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    input->source<ek::DeviceInput>()->handleEvent(e);
    step();
    // The same event is reused, so the release carries the button set for the press.
    e.type = SDL_CONTROLLERBUTTONUP;
    input->source<ek::DeviceInput>()->handleEvent(e);
    step();
  }
  /// A floor with the game manager (which brings the pause menu) and the hero in the air, or
  /// standing on ground.
  void openFloor(bool withGround = false) {
    nlohmann::json objects = {{{"template", "Game/GameManager"}},
                              {{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
                              {{"name", "Timer"}, {"components", {{{"type", "TimedFlag"}}}}}};
    if (withGround) objects.push_back(herotest::flatGround());
    loadScene("Floor1", {{"objects", objects}});
    hero = PlayerController::instance();
    ASSERT_NE(hero, nullptr);
    // Without ground the hero starts at 50 so that it keeps falling during the test, which makes
    // its height a sign of running physics. With ground it starts at 1 and soon lands.
    hero->transform().setPosition({0, withGround ? 1.0f : 50.0f, 0});
    hud = HUD::instance();
    // The tests begin only when the manager reports the game as running, so a key press is not
    // spent on a floor that is still starting.
    ASSERT_TRUE(stepUntil([] { return GameManager::instance()->InGame(); }, 1));
    menu = world->findObjectOfType<PauseMenu>(true);
    ASSERT_NE(menu, nullptr);
  }
  PlayerController* hero = nullptr;
  HUD* hud = nullptr;
  PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, EscapePausesPhysicsTimersAndPlayTimeAndResumeContinuesWhereItStopped) {
  openFloor();
  stepSeconds(0.3);
  TimedFlag* timer = world->find("Timer")->getComponent<TimedFlag>();
  float heroY = hero->transform().position().y;
  float played = hud->timePlaying;
  EXPECT_LT(heroY, 50) << "falling before the pause";

  tap(SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(menu->IsPaused());
  EXPECT_TRUE(menu->container->activeSelf()) << "the menu shows";
  // Height and play time are read again here, since the frames of the tap itself may have moved
  // them before the pause took hold.
  heroY = hero->transform().position().y;
  played = hud->timePlaying;
  step(180);  // three seconds of real frames
  EXPECT_EQ(hero->transform().position().y, heroY) << "physics stands still";
  EXPECT_EQ(hud->timePlaying, played) << "the play time does not count";
  EXPECT_FALSE(timer->done) << "timed routines wait";

  tap(SDL_SCANCODE_P);  // P pauses and resumes too
  EXPECT_FALSE(menu->IsPaused());
  EXPECT_FALSE(menu->container->activeSelf());
  step(10);
  EXPECT_LT(hero->transform().position().y, heroY) << "falling on from where it stopped";
  EXPECT_GT(hud->timePlaying, played) << "the play time counts again";
  // Twelve frames is the two of the tap plus the ten stepped. A counter that had caught up on the
  // pause would be about three seconds ahead.
  EXPECT_LE(hud->timePlaying - played, 12 * kFrame) << "from where it stopped";
  // The 0.3 s before the pause and ten frames after it leave at most about 0.53 s of the
  // one-second wait. A wait begun afresh on resume would still need more than 0.8 s.
  EXPECT_TRUE(stepUntil([&] { return timer->done; }, 0.8)) << "the routine finishes the rest of its wait";
}

TEST_F(PauseMenuTest, ThePauseMenuDoesNothingOnTheTitle) {
  world->loadSceneNow("MainScreen");
  step(30);
  PauseMenu* titleMenu = world->findObjectOfType<PauseMenu>(true);
  ASSERT_NE(titleMenu, nullptr);
  tap(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(titleMenu->IsPaused());
  // The time scale is checked besides the menu's flag, because a stopped clock would freeze the
  // title even with no menu showing.
  EXPECT_EQ(world->clock().timeScale(), 1.0f);
}

TEST_F(PauseMenuTest, SettingsFromThePauseMenuRebindWithTheNextKeyAndEscapeKeepsTheOldOne) {
  openFloor();
  tap(SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(menu->IsPaused());
  menu->container->transform().find("Panel/Settings")->gameObject().getComponent<ek::Button>()->click();
  step();
  SettingsScreen* settings = world->findObjectOfType<SettingsScreen>();
  ASSERT_NE(settings, nullptr);
  settings->onMessage("ShowBindings", {});
  settings->StartRebinding(0);  // Jump
  step();
  tap(SDL_SCANCODE_K);
  EXPECT_FALSE(settings->rebindingRow());
  nlohmann::json jump = SettingsController::instance()->Bindings()["buttons"]["Jump"];
  // The new key replaces the whole key list instead of joining it, so K is the only entry left.
  EXPECT_EQ(jump["keys"], nlohmann::json::array({"K"}));
  EXPECT_EQ(jump["pad"], nlohmann::json::array({"a"})) << "a key leaves the pad buttons alone";

  // This one row writes to two axes, and only to their negative side. The positive keys must come
  // through unchanged.
  settings->StartRebinding(10);  // Left, mirrored on the touch pad's axis
  tap(SDL_SCANCODE_J);
  nlohmann::json all = SettingsController::instance()->Bindings();
  EXPECT_EQ(all["axes"]["Horizontal"]["negative"], nlohmann::json::array({"J"}));
  EXPECT_EQ(all["axes"]["DPad.x"]["negative"], nlohmann::json::array({"J"}));
  EXPECT_EQ(all["axes"]["Horizontal"]["positive"], nlohmann::json::array({"Right", "D"}));

  settings->StartRebinding(1);  // Dash
  // While a row is listening, Escape is not taken as the new key but ends the rebinding, so both
  // old Dash keys remain.
  tap(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(settings->rebindingRow());
  EXPECT_EQ(SettingsController::instance()->Bindings()["buttons"]["Dash"]["keys"],
            nlohmann::json::array({"Left Shift", "X"}));
  EXPECT_TRUE(menu->IsPaused()) << "Escape during a rebinding neither closes nor resumes";

  // tap() is not used here: getButtonDown() has to be read in the frame of the press, before the
  // release.
  key(SDL_SCANCODE_K, true);
  step();
  EXPECT_TRUE(input->getButtonDown("Jump")) << "the new key works at once";
  key(SDL_SCANCODE_K, false);
  step();
  // Each Escape may do one thing only. The first one ended the rebinding, this one closes the
  // settings, and the third resumes the game.
  tap(SDL_SCANCODE_ESCAPE);  // closes the settings
  step();
  EXPECT_EQ(world->findObjectOfType<SettingsScreen>(), nullptr);
  EXPECT_TRUE(menu->IsPaused()) << "the same Escape does not also resume";
  tap(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(menu->IsPaused());
}

TEST_F(PauseMenuTest, TheStoreHoldsTheGameStillAndTheEscapeThatClosesItDoesNotPause) {
  openFloor();
  stepSeconds(0.3);
  InventorySystem::InventoryUI::instance()->ShowScreen();
  // The screen gets two frames to stop the game before the reference height and time are read.
  // From then on both must stay exactly equal.
  step(2);
  float heroY = hero->transform().position().y;
  double time = world->clock().time();
  step(60);
  EXPECT_EQ(hero->transform().position().y, heroY) << "nothing falls or fights while the store is open";
  EXPECT_EQ(world->clock().time(), time);
  EXPECT_FALSE(hero->isControlable);

  tap(SDL_SCANCODE_ESCAPE);  // Cancel closes the store; the same key is Pause
  EXPECT_FALSE(menu->IsPaused());
  step(10);
  EXPECT_TRUE(hero->isControlable);
  EXPECT_LT(hero->transform().position().y, heroY) << "play goes on";
  tap(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(menu->IsPaused()) << "the next Escape pauses";
}

TEST_F(PauseMenuTest, ThePadsAOnResumeDoesNotAlsoJump) {
  openFloor(true);
  // The hero has to be standing before the pause, otherwise being on the ground later would not
  // show that no jump happened.
  ASSERT_TRUE(stepUntil([&] { return hero->playerIsOnGround; }, 2));
  padTap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(menu->IsPaused());
  padTap(SDL_CONTROLLER_BUTTON_A);  // A is Submit: the first press shows the focus on Resume
  ASSERT_NE(ek::UiSystem::current()->focused(), nullptr);
  padTap(SDL_CONTROLLER_BUTTON_A);  // and A is Jump too
  EXPECT_FALSE(menu->IsPaused()) << "Resume";
  // Twenty frames are enough for a jump to show, since the check below sees the hero off the
  // ground after only about twelve.
  step(20);
  EXPECT_TRUE(hero->playerIsOnGround) << "the press that resumed did not reach the hero";
  // This press is the counter-check: it proves that A does jump, so the hero's staying down above
  // was not just a missing binding.
  padTap(SDL_CONTROLLER_BUTTON_A);
  step(10);
  EXPECT_FALSE(hero->playerIsOnGround) << "the next one jumps";
}

}  // namespace
