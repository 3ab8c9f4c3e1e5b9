#include "game/register_components.h"

#include "engine/data/registry.h"
#include "game/camera/camera_controller.h"
#include "game/effects/sprite_fade_effect.h"
#include "game/flow/respawner.h"
#include "game/persistence/game_persistence_system.h"
#include "game/persistence/persistent_game_object.h"
#include "game/persistence/save_system.h"
#include "game/ui/world_label.h"
#include "game/world/auto_desactivate.h"
#include "game/world/auto_destroy.h"
#include "game/world/invisible_reporter.h"

void registerGameComponents(ek::ComponentRegistry& registry) {
  registry.add<SaveSystem>();
  registry.add<Persistence::GamePersistenceSystem>();
  registry.add<PersistentGameObject>();
  registry.add<AI::SpawnSystem::Respawner>();
  registry.add<AutoDestroy>();
  registry.add<CameraController>();
  registry.add<CombatSystem2D::AutoDesactivate>();
  registry.add<InvisibleReporter>();
  registry.add<SpriteFadeEffect>();
  registry.add<WorldLabel>();
}
