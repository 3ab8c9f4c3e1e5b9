/*
 * Runs a door passage as one timed routine, started by the hero's bump. The state does two jobs:
 * anything but Idle turns further bumps away, and OpenDoor and CloseDoor act only in their own
 * state, so the routine must set the state before it calls them. The last step returns to Idle,
 * which makes the door usable again.
 */
#include "game/flow/room_door.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/audio/sfx.h"
#include "game/camera/camera_controller.h"
#include "game/flow/room_markers.h"

void RoomDoor::declareFields(ek::Fields& f) {
  f("roomDoorType", roomDoorType)("doorColor", doorColor)("animator", animator)("roomDoorPlayerA", roomDoorPlayerA)(
      "roomDoorPlayerB", roomDoorPlayerB)("sfxOpenDoor", sfxOpenDoor)("sfxCloseDoor", sfxCloseDoor)("active", active);
}

void RoomDoor::report(nlohmann::json& entry) const {
  entry["roomDoor"] = {{"state", ek::enumName(roomDoorState)}, {"active", active}};
}

void RoomDoor::awake() {
  if (!animator) animator = gameObject().getComponentInChildren<ek::Animator>(true);
}

void RoomDoor::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("Player")) return;
  // The state leaves Idle before the routine starts, so a second contact can't start a parallel
  // passage. Clearing active later doesn't stop one under way.
  if (roomDoorState != RoomDoorState::Idle || !active) return;
  roomDoorState = RoomDoorState::PlayerIsAtTheDoor;
  camera = CameraController::instance();
  startRoutine(_PassDoor());
}

ek::Routine RoomDoor::_PassDoor() {
  co_await ek::Wait(kBeforePanSeconds);

  roomDoorState = RoomDoorState::MoveCameraInMiddle;
  // Without a camera the pan is skipped and the door still opens, 0.2 s after the bump.
  if (CameraController* cam = camera.get()) {
    ek::Vec3 at = transform().position();
    // The pan runs on the camera, so it ends with the camera if the scene goes away.
    co_await cam->startRoutine(cam->StartMoveCameraToTarget(at.x, at.y));
  }

  roomDoorState = RoomDoorState::OpenDoor;
  OpenDoor();
  co_await ek::Wait(kOpenSeconds);

  roomDoorState = RoomDoorState::CloseDoor;
  CloseDoor();
  // The collider is already solid during this wait, so the hero has only the 0.4 s before it to
  // walk through.
  co_await ek::Wait(kClosingSeconds);

  roomDoorState = RoomDoorState::MoveCameraToNextRoom;
  PlaySfx(sfxCloseDoor);
  // No wait follows, so the passage runs from here to Idle in one go.
  roomDoorState = RoomDoorState::ReturnControlToPlayer;
  if (RoomDoorPlayerChecker* a = roomDoorPlayerA.get()) a->ResetDoorChecker();
  if (RoomDoorPlayerChecker* b = roomDoorPlayerB.get()) b->ResetDoorChecker();
  if (CameraController* cam = camera.get()) cam->StopMoveCamera();
  roomDoorState = RoomDoorState::Idle;
}

void RoomDoor::OpenDoor() {
  if (roomDoorState != RoomDoorState::OpenDoor) return;
  PlaySfx(sfxOpenDoor);
  setSolid(false);
  play("OpenDoor");
}

void RoomDoor::CloseDoor() {
  if (roomDoorState != RoomDoorState::CloseDoor) return;
  setSolid(true);
  play("CloseDoor");
}

void RoomDoor::setSolid(bool solid) {
  // The door's own solid collider; its checkers' trigger zones sit on child objects.
  for (ek::Collider2D* collider : gameObject().getComponents<ek::Collider2D>())
    if (!collider->isTrigger()) collider->setEnabled(solid);
}

void RoomDoor::play(const char* state) {
  if (ek::Animator* a = animator.get()) a->play(state);
}
