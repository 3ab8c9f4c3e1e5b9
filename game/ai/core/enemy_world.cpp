#include "game/ai/core/enemy_world.h"

#include "engine/core/singleton.h"
#include "engine/core/transform.h"
#include "game/flow/game_manager.h"
#include "game/player/player_controller.h"

namespace enemy_world {

ek::Transform* heroTransform() {
  // The hero registers itself when it wakes; looking it up must never create one.
  PlayerController* hero = ek::registeredSingleton<PlayerController>();
  return hero && ek::World::findable(hero->gameObject()) ? &hero->transform() : nullptr;
}

GameState gameState() {
  GameManager* manager = GameManager::instance();
  return manager ? manager->gameState : GameState::Loading;
}

}  // namespace enemy_world
