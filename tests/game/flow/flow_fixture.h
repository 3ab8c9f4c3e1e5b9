#pragma once
// A headless world for the game-flow scenarios: floors with portals, a title scene with the
// game manager, and receivers that count the notifications they get.

#include <functional>

#include "engine/core/world.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_helper.h"
#include "game/flow/state_reporters.h"
#include "support/world_fixture.h"

namespace ektest {

/// Counts every notification it receives. Kept across loads when `persistent` is set.
class NotificationCounter : public ek::Component,
                            public ISceneStateReporter,
                            public IGameStateReporter,
                            public IPlayerStateReporter {
  EK_COMPONENT(NotificationCounter)

 public:
  bool persistent = false;
  int loadStarts = 0, scenesLoaded = 0, gameOvers = 0, deaths = 0, rebirths = 0, doorExits = 0;
  void declareFields(ek::Fields& f) override { f("persistent", persistent); }
  void awake() override {
    if (persistent) world().keepAcrossLoads(&gameObject());
  }
  void OnLoadSceneStart() override { ++loadStarts; }
  void OnNewSceneLoaded() override { ++scenesLoaded; }
  void OnGameOver() override { ++gameOvers; }
  void OnPlayerDead() override { ++deaths; }
  void OnPlayerReborn() override { ++rebirths; }
  void OnExitDoor() override { ++doorExits; }
};

class FlowFixture : public WorldFixture {
 protected:
  FlowFixture() {
    world->registry().add<NotificationCounter>();
    useStillHero(*world);
  }

  /// The loader's placements are checked where they happen: the hero here has no body, so it
  /// does not fall from where the loader put it (the floors have no ground).
  static void useStillHero(ek::World& w) {
    w.data().addTemplate("Hero/Hero", {{"name", "Hero"},
                                       {"tag", "Player"},
                                       {"layer", "Player"},
                                       {"components", {{{"type", "PlayerController"}, {"spriteHolder", "Sprite"}}}},
                                       {"children", {{{"name", "Sprite"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}});
  }

  /// A floor as the loader expects it: an exit portal first (no spawn position), then the
  /// arrival portal with its spawn position at `spawn`, and a notification counter.
  static nlohmann::json floor(ek::Vec2 spawn = {-5, 0}) {
    return {{"objects",
             {{{"name", "ExitPortal"}, {"position", {9, 0}}, {"components", {{{"type", "ScenePortal"}}}}},
              {{"name", "ArrivalPortal"},
               {"position", {spawn.x - 1, spawn.y}},
               {"components", {{{"type", "ScenePortal"}, {"spawnPosition", "SpawnPosition"}}}},
               {"children", {{{"name", "SpawnPosition"}, {"position", {1, 0}}}}}},
              {{"name", "Counter"}, {"components", {{{"type", "NotificationCounter"}}}}},
              {{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}}}}};
  }
  /// A title scene with the game manager of the repo's template.
  static nlohmann::json title() { return {{"objects", {{{"template", "Game/GameManager"}}}}}; }

  /// Replaces the world by a fresh one; `prepare` runs before any scene is loaded.
  void newWorld(const std::function<void(ek::World&)>& prepare = {}) {
    world = nullptr;
    ek::WorldOptions options;
    options.dataDir = sourceDir() / "data";
    options.saveDir = saveDir();
    world = std::make_unique<ek::World>(options);
    registerGameComponents(world->registry());
    world->registry().add<NotificationCounter>();
    useStillHero(*world);
    ek::addEngineSystems(*world);
    input = world->system<ek::Input>();
    auto source = std::make_unique<ek::ScriptedInput>();
    script = source.get();
    input->addSource(std::move(source));
    if (prepare) prepare(*world);
  }

  void addFloor(const std::string& name, ek::Vec2 spawn = {-5, 0}) { world->data().addScene(name, floor(spawn)); }

  /// The counter of the active floor, or null.
  NotificationCounter* sceneCounter() {
    for (auto* c : world->findObjectsOfType<NotificationCounter>())
      if (!c->persistent) return c;
    return nullptr;
  }
  /// A counter that survives loads.
  NotificationCounter* persistentCounter() {
    ek::GameObject* o = world->createObject("PersistentCounter");
    o->addComponent<NotificationCounter>()->persistent = true;
    world->keepAcrossLoads(o);
    return o->getComponent<NotificationCounter>();
  }

  bool inGame() {
    GameManager* game = GameManager::instance();
    return game && game->InGameState();
  }
};

}  // namespace ektest
