#include "game/player/player_controller.h"

#include "engine/core/singleton.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/scene_helper.h"
#include "game/flow/scene_portal.h"
#include "game/flow/state_reporters.h"
#include "game/persistence/save_system.h"

PlayerController* PlayerController::instance() {
  ek::World& world = ek::World::current();
  ek::Handle<ek::Component>& slot = world.singletonSlot(typeid(PlayerController));
  if (ek::Component* c = slot.get(); c && !c->isDestroyed()) return static_cast<PlayerController*>(c);
  PlayerController* hero = world.findObjectOfType<PlayerController>();
  if (!hero) {
    if (SceneHelper::IsMenuScene(world.activeScene().name())) return nullptr;
    ek::Vec2 at;
    for (ScenePortal* portal : world.findObjectsOfType<ScenePortal>())
      if (portal->HasSpawnPosition()) at = portal->GetSpawnPosition();
    ek::GameObject* created = world.instantiate(kTemplatePath, at);
    hero = created ? created->getComponentInChildren<PlayerController>(true) : nullptr;
    if (!hero) return nullptr;
  }
  slot = hero;
  world.keepAcrossLoads(&hero->gameObject());
  return hero;
}

void PlayerController::awake() { ek::claimSingleton(this); }

void PlayerController::report(nlohmann::json& entry) const { entry["hero"] = {{"spriteHidden", spriteHidden}}; }

void PlayerController::Hide() {
  if (SceneHelper::GetSceneIdFromName(world().activeScene().name()) == SceneId::Floor1) return;
  setSpriteAlpha(0);
}

void PlayerController::setSpriteAlpha(float alpha) {
  spriteHidden = alpha <= 0;
  if (auto* sprite = gameObject().getComponentInChildren<ek::SpriteRenderer>(true)) sprite->color.a = alpha;
}

void PlayerController::RestartGameObject() {
  SaveSystem* save = SaveSystem::instance();
  if (save && save->LoadCurrentScene() == SceneHelper::GetSceneIdFromName(world().activeScene().name())) {
    ek::Vec3 saved = save->LoadPlayerPosition();
    transform().setPosition(saved);
  }
  setSpriteAlpha(1);
  world().broadcast<IPlayerStateReporter>([](IPlayerStateReporter& r) { r.OnPlayerReborn(); }, "OnPlayerReborn");
}

void PlayerController::UpdatePosition(float x, float y) { transform().setPosition({x, y, 0}); }
