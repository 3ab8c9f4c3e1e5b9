#pragma once
// A floor built inline under a chosen scene name (portal labels follow the name), with the
// real hero, portal and room-door templates, the game manager in its in-game state and a
// camera that follows the hero.

#include <nlohmann/json.hpp>
#include <string>

#include "game/flow/floor_layout.h"
#include "game/flow/scene_portal.h"
#include "game/player/hero_fixture.h"

namespace traveltest {

using nlohmann::json;

class TravelFixture : public herotest::HeroFixture {
 protected:
  /// Loads `objects` (plus ground from x = -30 to 30, the game manager and a camera) as the
  /// scene `sceneName`, puts the hero at `heroAt` and lets it settle.
  void loadTravelFloor(const std::string& sceneName, json objects, ek::Vec2 heroAt) {
    objects.push_back(herotest::flatGround());
    objects.push_back(FloorLayout::GameManager());
    objects.push_back(FloorLayout::MainCamera({heroAt.x, 3}));
    objects.push_back({{"name", "Hero"}, {"template", "Hero/Hero"}, {"position", {heroAt.x, heroAt.y}}});
    loadScene(sceneName, {{"objects", objects}});
    GameManager::instance()->gameState = GameState::InGame;
    hero = PlayerController::instance();
    ASSERT_NE(hero, nullptr);
    step(20);
  }
  ScenePortal* portal(const std::string& name) const {
    ek::GameObject* object = world->find(name);
    return object ? object->getComponent<ScenePortal>() : nullptr;
  }
  GameState gameState() const { return GameManager::instance()->gameState; }
};

}  // namespace traveltest
