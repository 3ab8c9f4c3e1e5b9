#include "game/register_components.h"

#include "engine/data/registry.h"
#include "game/camera/camera_controller.h"
#include "game/effects/sprite_fade_effect.h"
#include "game/flow/respawner.h"
#include "game/ui/world_label.h"
#include "game/world/auto_desactivate.h"
#include "game/world/auto_destroy.h"
#include "game/world/invisible_reporter.h"

void registerGameComponents(ek::ComponentRegistry& registry) {
  registry.add<AI::SpawnSystem::Respawner>();
  registry.add<AutoDestroy>();
  registry.add<CameraController>();
  registry.add<CombatSystem2D::AutoDesactivate>();
  registry.add<InvisibleReporter>();
  registry.add<SpriteFadeEffect>();
  registry.add<WorldLabel>();
}
