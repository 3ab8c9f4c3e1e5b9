#pragma once
/// A door between two rooms of one scene. When the hero bumps into its solid collider, the
/// camera pans to the door, the door opens for 0.4 s (its collider off, so the hero can walk
/// through), closes again, and the camera follows the hero once more. The door never moves
/// the hero or takes its control; contacts while a passage runs, or while the door is not
/// active, are ignored.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/data/enum_names.h"
#include "game/flow/color_id.h"

namespace ek {
class Animator;
}
class CameraController;
class RoomDoorPlayerChecker;

/// The passage's steps, in the order they are entered (MovePlayerToNextRoom is never
/// entered: the hero walks through on its own).
enum class RoomDoorState {
  Idle = 0,
  PlayerIsAtTheDoor = 1,
  MoveCameraInMiddle = 2,
  OpenDoor = 3,
  MovePlayerToNextRoom = 4,
  CloseDoor = 5,
  MoveCameraToNextRoom = 6,
  ReturnControlToPlayer = 7,
};
EK_ENUM_NAMES(RoomDoorState, {"Idle", RoomDoorState::Idle}, {"PlayerIsAtTheDoor", RoomDoorState::PlayerIsAtTheDoor},
              {"MoveCameraInMiddle", RoomDoorState::MoveCameraInMiddle}, {"OpenDoor", RoomDoorState::OpenDoor},
              {"MovePlayerToNextRoom", RoomDoorState::MovePlayerToNextRoom}, {"CloseDoor", RoomDoorState::CloseDoor},
              {"MoveCameraToNextRoom", RoomDoorState::MoveCameraToNextRoom},
              {"ReturnControlToPlayer", RoomDoorState::ReturnControlToPlayer})

enum class RoomDoorType { Right = 0, Left = 1 };
EK_ENUM_NAMES(RoomDoorType, {"Right", RoomDoorType::Right}, {"Left", RoomDoorType::Left})

enum class RoomPortalId { Up = 0, Down = 1, Left = 2, Right = 3 };
EK_ENUM_NAMES(RoomPortalId, {"Up", RoomPortalId::Up}, {"Down", RoomPortalId::Down}, {"Left", RoomPortalId::Left},
              {"Right", RoomPortalId::Right})

class RoomDoor : public ek::Component {
  EK_COMPONENT(RoomDoor)

 public:
  /// Seconds from the bump to the camera pan, the door stays open, and it takes to close.
  static constexpr float kBeforePanSeconds = 0.2f;
  static constexpr float kOpenSeconds = 0.4f;
  static constexpr float kClosingSeconds = 0.6f;

  RoomDoorType roomDoorType = RoomDoorType::Right;
  ColorId doorColor = ColorId::Blue;
  /// The scene's camera controller, looked up when the hero arrives.
  ek::Handle<CameraController> camera;
  /// The door's animator (states "OpenDoor" and "CloseDoor"); the first on this object or
  /// below when not set.
  ek::Handle<ek::Animator> animator;
  RoomDoorState roomDoorState = RoomDoorState::Idle;
  ek::Handle<RoomDoorPlayerChecker> roomDoorPlayerA;
  ek::Handle<RoomDoorPlayerChecker> roomDoorPlayerB;
  std::string sfxOpenDoor;
  std::string sfxCloseDoor;
  bool active = true;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;

  void Activate() { active = true; }
  void Desactive() { active = false; }
  void SetRoomDoorColor(ColorId colorId) { doorColor = colorId; }
  /// Opens the door (sound, collider off, "OpenDoor"); only in the OpenDoor state.
  void OpenDoor();
  /// Closes it (collider on, "CloseDoor"); only in the CloseDoor state.
  void CloseDoor();

 private:
  ek::Routine _PassDoor();
  void setSolid(bool solid);
  void play(const char* state);
};
