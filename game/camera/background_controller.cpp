/*
 * Matches the active scene's id against the level ranges and shows the picture of the first match.
 */
#include "game/camera/background_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/flow/scene_helper.h"

void BackgroundController::OnNewSceneLoaded() {
  int currentLevel = static_cast<int>(SceneHelper::GetSceneIdFromName(world().activeScene().name()));
  ek::logInfo("OnNewSceneLoaded currentLevel ", currentLevel);
  const BackgroundData* chosen = nullptr;
  for (const BackgroundData& entry : backgrounds)
    if (entry.levelMin <= currentLevel && currentLevel <= entry.levelMax) {
      chosen = &entry;
      // With ranges 1 to 5 and 5 to 9, level 5 takes the first.
      break;
    }
  if (!chosen) return;
  // Everything goes off before the chosen picture goes on, so an entry sharing that picture cannot
  // hide it.
  for (const BackgroundData& entry : backgrounds)
    if (ek::GameObject* picture = entry.backgroundGameObject.get()) picture->setActive(false);
  if (ek::GameObject* picture = chosen->backgroundGameObject.get()) picture->setActive(true);
}
