#include "game/register_components.h"

#include "engine/data/registry.h"
#include "game/persistence/game_persistence_system.h"
#include "game/persistence/persistent_game_object.h"
#include "game/persistence/save_system.h"

void registerGameComponents(ek::ComponentRegistry& registry) {
  registry.add<SaveSystem>();
  registry.add<Persistence::GamePersistenceSystem>();
  registry.add<PersistentGameObject>();
}
