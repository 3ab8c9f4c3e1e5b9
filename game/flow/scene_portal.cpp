/*
 * Runs a door from trigger to scene change. On creation a portal works out its destination and
 * label from the active scene's name; an exit portal then watches for the standing hero and starts
 * the routine that ends by asking SceneHelper for the next scene. There SceneHelper places the
 * hero at the arrival portal and, except on Floor1, waits for _CloseDoor before it returns the
 * game to play.
 */
#include "game/flow/scene_portal.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/audio/sfx.h"
#include "game/combat/tag_id.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_helper.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/layer_checker.h"

namespace {
std::string floorLabel(int floor) { return "Floor " + std::to_string(floor); }
}  // namespace

void ScenePortal::declareFields(ek::Fields& f) {
  f("playerChecker", playerChecker)("sceneId", sceneId)("spawnPosition", spawnPosition)(
      "animatorController", animatorController)("doorIsLocked", doorIsLocked)("doorIsOpen", doorIsOpen)(
      "openDoorSfx", openDoorSfx)("closeDoorSfx", closeDoorSfx)("floorText", floorText);
}

void ScenePortal::report(nlohmann::json& entry) const {
  entry["scenePortal"] = {{"arrival", HasSpawnPosition()}, {"sceneId", ek::enumName(sceneId)}, {"label", label_},
                          {"openDoor", openDoor},          {"doorIsLocked", doorIsLocked}};
}

void ScenePortal::awake() {
  // The scene id's value is the floor number, and a name that is no scene id gives 0. On "Floor7"
  // the arrival portal gets "Floor 6" and the exit portal "Floor 8".
  int floor = static_cast<int>(SceneHelper::GetSceneIdFromName(world().activeScene().name()));
  if (HasSpawnPosition()) {
    // An arrival portal is labelled with the floor below; floor 1 has none.
    if (floor > 1) {
      sceneId = static_cast<SceneId>(floor - 1);
      setLabel(floorLabel(floor - 1));
    } else {
      setLabel(kNoFloorLabel);
    }
    return;
  }
  // Floor 242 is the last to pass and leads to 243; the title scene, at 0, fails the first test.
  if (floor >= 1 && floor < kTopFloor) {
    sceneId = static_cast<SceneId>(floor + 1);
    setLabel(floorLabel(floor + 1));
  } else {
    // The title scene, and the last floor: its exit has nowhere to lead.
    leadsNowhere_ = floor >= kTopFloor;
    setLabel(kNoFloorLabel);
  }
}

void ScenePortal::setLabel(std::string text) {
  label_ = std::move(text);
  if (ek::Text* shown = floorText.get()) shown->text = label_;
}

ek::Vec2 ScenePortal::GetSpawnPosition() const {
  const ek::GameObject* at = spawnPosition ? spawnPosition.get() : &gameObject();
  return at->transform().position().xy();
}

// The exit trigger runs after the frame's updates, so it sees the hero where this frame's
// movement left it. A locked portal is not even tried: marking it as opened would keep it
// shut for good once the boss fight is over.
void ScenePortal::lateUpdate() {
  if (HasSpawnPosition() || openDoor || doorIsLocked) return;
  LayerChecker* checker = playerChecker.get();
  if (!checker || !checker->IsTouching(TagId::Player)) return;
  PlayerController* hero = PlayerController::instance();
  if (!hero || !hero->playerIsOnGround) return;
  GameManager* game = GameManager::instance();
  if (!game || !game->InGame()) return;
  // Set before the call and not cleared here, so later frames stop at the first test and the
  // sequence starts once, however long the hero stands at the door.
  openDoor = true;
  OpenDoor();
}

void ScenePortal::OpenDoor() {
  if (doorIsLocked || HasSpawnPosition() || leadsNowhere_) return;
  ek::logInfo("OpenDoor 4");
  if (doorIsOpen) return;
  if (GameManager* game = GameManager::instance()) game->OpeningDoor();
  startRoutine(_OpenDoor());
}

void ScenePortal::CloseDoor() {
  PlaySfx(closeDoorSfx);
  startRoutine(_CloseDoor());
}

void ScenePortal::playDoor(bool open) {
  if (AnimatorController* animation = animatorController.get())
    animation->PlayAnimation(open ? AnimationId::OpenDoor : AnimationId::CloseDoor);
}

ek::Routine ScenePortal::_OpenDoor() {
  // A handle rather than a pointer, because the hero is used again after a wait and may be gone by
  // then.
  ek::Handle<PlayerController> hero = PlayerController::instance();
  if (hero) hero->UpdatePositionX(transform().position().x);
  PlaySfx(openDoorSfx);
  playDoor(true);
  co_await ek::Wait(kDoorOpensSeconds);

  if (hero) co_await hero->EnterDoor();
  co_await ek::Wait(kAfterHeroSeconds);

  playDoor(false);
  co_await ek::Wait(kDoorClosesSeconds);

  // The load routine is started on the loader, not on this portal, which belongs to the scene
  // about to be replaced.
  if (SceneHelper* loader = SceneHelper::instance()) loader->LoadScene(sceneId);
}

// The portal's own waits add up to 0.2 + 0.2 + 1.0 = 1.4 seconds, on top of the hero's ExitDoor,
// before the scene loader goes on.
ek::Routine ScenePortal::_CloseDoor() {
  PlaySfx(openDoorSfx);
  playDoor(true);
  co_await ek::Wait(kDoorOpensSeconds);

  if (PlayerController* hero = PlayerController::instance()) co_await hero->ExitDoor();
  co_await ek::Wait(kAfterHeroSeconds);

  playDoor(false);
  co_await ek::Wait(kDoorClosesSeconds);
}
