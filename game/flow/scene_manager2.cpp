/*
 * Loads a scene in one routine with a pause on either side, and calls the ISceneManager only after
 * the second pause, 3 seconds after the load has ended.
 */
#include "game/flow/scene_manager2.h"

#include "engine/core/world.h"
#include "game/flow/level_manager.h"
#include "game/ui/hud.h"

SceneManager2* SceneManager2::instance() {
  ek::World& world = ek::World::current();
  SceneManager2* found = world.findObjectOfType<SceneManager2>();
  if (!found) found = world.createObject("SceneManager")->addComponent<SceneManager2>();
  world.keepAcrossLoads(&found->gameObject());
  return found;
}

ek::Routine SceneManager2::_LoadScene(SceneId sceneId) {
  co_await ek::Wait(kBeforeLoadSeconds);
  auto load = world().loadSceneAsync(ek::enumName(sceneId));
  while (!load->isDone) co_await ek::NextFrame();
  if (load->failed) ek::logError("scene \"", load->sceneName, "\" could not be loaded: ", load->error);
  if (LevelManager* level = LevelManager::instance()) level->OnLoadNewScene();
  if (HUD* hud = HUD::existing()) hud->UpdateMainCamera();
  co_await ek::Wait(kAfterLoadSeconds);
  // The handle is looked up after the waits, so a manager that has gone away meanwhile is skipped.
  if (ISceneManager* manager = sceneManager.get()) manager->OnSceneLoaded();
}
