#include "game/ui/hud.h"

#include "engine/core/singleton.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/flow/game_manager.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_system.h"

HUD* HUD::instance() { return ek::singletonInstance<HUD>(); }

HUD* HUD::existing() { return ek::World::current().findObjectOfType<HUD>(); }

void HUD::awake() {
  if (ek::claimSingleton(this)) UpdateMainCamera();
}

void HUD::UpdateMainCamera() {
  ek::Canvas* canvas = gameObject().getComponentInChildren<ek::Canvas>(true);
  if (!canvas || canvas->worldCamera) return;
  canvas->worldCamera = ek::Camera::main();
  canvas->sortingLayer = "UI";
}

void HUD::update() {
  GameManager* game = GameManager::instance();
  if (game && game->InGameState()) timePlaying += world().clock().deltaTime();
}

void HUD::OnLoadSceneStart() {
  SaveSystem* save = SaveSystem::instance();
  if (!save) return;
  try {
    save->SaveTimePlaying(timePlaying);
  } catch (const SaveFileError& e) {
    save->ReportWriteFailure(e);
  }
}

void HUD::OnNewSceneLoaded() {
  if (timePlaying != 0) return;
  if (SaveSystem* save = SaveSystem::instance()) timePlaying = save->LoadTimePlaying();
}
