#pragma once
// A headless world with the real hero template on a small floor built inline, the game in
// its in-game state, and scripted controls by name.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/camera/camera_controller.h"
#include "game/flow/game_manager.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/player_controller.h"
#include "support/world_fixture.h"

namespace herotest {

using nlohmann::json;

/// A static box of terrain: `center` and `size` in world units.
inline json box(const std::string& name, const std::string& layer, ek::Vec2 center, ek::Vec2 size) {
  return {{"name", name},
          {"tag", "Ground"},
          {"layer", layer},
          {"position", {center.x, center.y}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
            {{"type", "BoxCollider2D"}, {"size", {size.x, size.y}}}}}};
}

/// A one-way platform: stands from above, passes from below.
inline json oneWayPlatform(const std::string& name, ek::Vec2 center, ek::Vec2 size) {
  json platform = box(name, "Platform", center, size);
  platform["components"][1]["usedByEffector"] = true;
  platform["components"].push_back({{"type", "PlatformEffector2D"}});
  return platform;
}

/// A dash target named "Target" (what the hero's dash attack homes in on) at `at`.
inline json dashTarget(ek::Vec2 at) {
  return {{"name", "Target"},
          {"layer", "DashTarget"},
          {"position", {at.x, at.y}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
            {{"type", "CircleCollider2D"}, {"radius", 0.3f}, {"isTrigger", true}},
            {{"type", "DashObject"}}}}};
}

/// Ground with its top at y = 0 from x = -30 to 30.
inline json flatGround() { return box("Ground", "Ground", {0, -0.5f}, {60, 1}); }

class HeroFixture : public ektest::WorldFixture {
 protected:
  /// Loads a floor of `terrain` with the hero standing at `heroAt` (its feet at heroAt.y - 0.9)
  /// and lets it settle on the ground.
  void loadFloor(json terrain, ek::Vec2 heroAt = {0, 1}, const std::string& platform = "PC") {
    json objects = std::move(terrain);
    objects.push_back({{"name", "GameManager"}, {"template", "Game/GameManager"},
                       {"fields", {{"GameManager", {{"getRuntimePlatform", false}, {"platformId", platform}}}}}});
    objects.push_back({{"name", "MainCamera"}, {"components", {{{"type", "CameraController"}}}}});
    objects.push_back({{"name", "Hero"}, {"template", "Hero/Hero"}, {"position", {heroAt.x, heroAt.y}}});
    loadScene("HeroTestFloor", {{"objects", objects}});
    GameManager::instance()->gameState = GameState::InGame;
    hero = PlayerController::instance();
    ASSERT_NE(hero, nullptr);
    step(30);
  }

  // Scripted controls, effective from the next frame.
  std::uint64_t nextFrame() const { return world->clock().frameCount() + 1; }
  void axis(const std::string& name, float value) { script->setAxis(nextFrame(), name, value); }
  void stick(float x, float y) {
    axis("Horizontal", x);
    axis("Vertical", y);
  }
  void press(const std::string& button) { script->press(nextFrame(), button); }
  void release(const std::string& button) { script->release(nextFrame(), button); }
  /// Press for one frame, then release.
  void tap(const std::string& button) {
    press(button);
    step();
    release(button);
  }

  ek::Vec2 position() const { return hero->transform().position().xy(); }
  ek::Vec2 velocity() const { return hero->rigidBody2D->velocity(); }
  AnimationId animation() const { return hero->animatorController->currentAnimation; }
  int shakes() const { return CameraController::instance()->smoothShakes; }
  /// Steps until the hero stands again (at most `seconds`); true when it does.
  bool stepUntilLanded(double seconds = 5) {
    return stepUntil([&] { return hero->playerIsOnGround; }, seconds);
  }

  PlayerController* hero = nullptr;
};

}  // namespace herotest
