#pragma once
/// A door between floors. This is the part the scene loader needs: whether the portal is an
/// arrival portal (it has a spawn position), where the hero appears, and the arrival sequence
/// the loader waits for. Labels, the exit trigger and the door animation come with the
/// portals themselves.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class ScenePortal : public ek::Component {
  EK_COMPONENT(ScenePortal)

 public:
  /// Where the hero appears; set on arrival portals only.
  ek::Handle<ek::GameObject> spawnPosition;
  /// Seconds the door takes to open, let the hero out and close.
  float closeDoorSeconds = 1.4f;

  void declareFields(ek::Fields& f) override { f("spawnPosition", spawnPosition)("closeDoorSeconds", closeDoorSeconds); }

  bool HasSpawnPosition() const { return static_cast<bool>(spawnPosition); }
  /// The x and y of the spawn position (the portal's own when it has none).
  ek::Vec2 GetSpawnPosition() const;
  /// The arrival sequence: the door opens, the hero walks out (OnExitDoor to every
  /// IPlayerStateReporter), the door closes.
  ek::Routine _CloseDoor();
};
