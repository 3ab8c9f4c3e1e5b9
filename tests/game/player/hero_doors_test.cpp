// The hero walks out through a floor's exit portal into a floor that fails to load, or into
// one without an arrival portal: either way it ends visible and under the player's control.

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/game_manager.h"
#include "hero_fixture.h"

namespace {

using herotest::flatGround;
using herotest::json;

class HeroDoorsTest : public herotest::HeroFixture {
 protected:
  /// Floor7 with the hero at x = 0 and its exit portal at x = 3, leading to Floor8.
  void loadFloor7(const json& floor8) {
    // Floor8 is registered before Floor7 loads, so the portal has its destination, broken or not,
    // before the hero can reach it.
    world->data().addScene("Floor8", floor8);
    json objects = json::array({flatGround()});
    objects.push_back({{"name", "GameManager"}, {"template", "Game/GameManager"},
                       {"fields", {{"GameManager", {{"getRuntimePlatform", false}, {"platformId", "PC"}}}}}});
    objects.push_back({{"name", "MainCamera"}, {"components", {{{"type", "CameraController"}}}}});
    objects.push_back({{"name", "Hero"}, {"template", "Hero/Hero"}, {"position", {0, 1}}});
    objects.push_back({{"name", "ExitPortal"}, {"template", "Portals/ScenePortal"}, {"position", {3, 1.5}}});
    loadScene("Floor7", {{"objects", objects}});
    GameManager::instance()->gameState = GameState::InGame;
    hero = PlayerController::instance();
    // The hero starts at y = 1 with its feet 0.9 lower, so these frames let it drop the last 0.1
    // onto the ground.
    step(30);
  }
  float spriteAlpha() { return hero->spriteHolder->getComponent<ek::SpriteRenderer>()->color.a; }
};

// `floor8Loads` picks which Floor8 is registered. After a failed load the hero is expected to be
// still on Floor7.
struct DoorCase {
  const char* name;
  bool floor8Loads;
  const char* expectScene;
};
class HeroDoorsCaseTest : public HeroDoorsTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(HeroDoorsCaseTest, TheHeroEndsVisibleAndControllable) {
  const DoorCase& c = GetParam();
  // The unknown component type is what makes this floor fail to load.
  json broken = {{"objects", {{{"name", "Broken"}, {"components", {{{"type", "NoSuchComponent"}}}}}}}};
  // This floor has no hero or GameManager of its own, so the checks below rely on those from
  // Floor7 surviving the change.
  json noArrival = {{"objects", {flatGround(), {{"name", "MainCamera"}, {"components", {{{"type", "CameraController"}}}}}}}};
  loadFloor7(c.floor8Loads ? noArrival : broken);
  stick(1, 0);
  ASSERT_TRUE(stepUntil([&] { return !hero->isControlable; }, 3)) << "the hero enters the door";
  // Letting go here keeps the hero from walking on by itself once control returns.
  stick(0, 0);
  ASSERT_TRUE(stepUntil([&] { return GameManager::instance()->InGame() && hero->isControlable; }, 15));
  stepSeconds(1);
  EXPECT_EQ(world->activeScene().name(), c.expectScene);
  EXPECT_FLOAT_EQ(spriteAlpha(), 1) << "visible again";
  // The flag alone would not prove control, so the hero must also cover more than one unit in 20
  // frames, a third of a second.
  float x = position().x;
  stick(-1, 0);
  step(20);
  EXPECT_LT(position().x, x - 1) << "the stick moves the hero";
}

INSTANTIATE_TEST_SUITE_P(Arrivals, HeroDoorsCaseTest,
                         ::testing::Values(DoorCase{"AFailedLoad", false, "Floor7"},
                                           DoorCase{"AFloorWithoutArrivalPortal", true, "Floor8"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
