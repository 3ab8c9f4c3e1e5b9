#include "game/register_components.h"

#include "engine/data/registry.h"
#include "game/camera/camera_controller.h"
#include "game/persistence/game_persistence_system.h"
#include "game/persistence/persistent_game_object.h"
#include "game/persistence/save_system.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/input/joysticks_ui_controller.h"
#include "game/player/input/touch_overlay_controls.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/dash_checker.h"
#include "game/player/sensors/dash_object.h"
#include "game/player/sensors/layer_checker.h"

void registerGameComponents(ek::ComponentRegistry& registry) {
  registry.add<SaveSystem>();
  registry.add<Persistence::GamePersistenceSystem>();
  registry.add<PersistentGameObject>();
  registry.add<PlayerController>();
  registry.add<AnimatorController>();
  registry.add<JoysticksUIController>();
  registry.add<TouchOverlayControls>();
  registry.add<LayerChecker>();
  registry.add<DashChecker>();
  registry.add<DashObject>();
  registry.add<CameraController>();
}
