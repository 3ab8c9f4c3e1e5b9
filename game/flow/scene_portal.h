#pragma once
/// The door between two floors. Every floor has an arrival portal (it has a spawn position:
/// the hero appears there and walks out of it) and an exit portal at the far end (walking
/// into it while standing plays the door, fades the hero out and loads the next floor). The
/// label and the destination follow from the floor the portal is on; portals lock while a
/// boss fight is on.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/ai/i_final_boss_state_reporter.h"
#include "game/flow/scene_id.h"

namespace ek {
class Text;
}
class AnimatorController;
class LayerChecker;

class ScenePortal : public ek::Component, public IFinalBossStateReporter {
  EK_COMPONENT(ScenePortal)

 public:
  /// Waits of the door sequences, seconds: after the door opens, after the hero's fade, and
  /// while the door closes.
  static constexpr float kDoorOpensSeconds = 0.2f;
  static constexpr float kAfterHeroSeconds = 0.2f;
  static constexpr float kDoorClosesSeconds = 1.0f;
  /// The highest floor; its exit portal leads nowhere.
  static constexpr int kTopFloor = static_cast<int>(SceneId::Floor243);
  /// The label of a portal that leads to no floor.
  static constexpr const char* kNoFloorLabel = "-";

  /// Detects the hero in front of an exit portal.
  ek::Handle<LayerChecker> playerChecker;
  /// The floor the portal leads to; set from the portal's own floor when it is created.
  SceneId sceneId = SceneId::MainScreen;
  /// Where the hero appears. A portal with one is an arrival portal; without, an exit.
  ek::Handle<ek::GameObject> spawnPosition;
  /// Plays OpenDoor and CloseDoor.
  ek::Handle<AnimatorController> animatorController;
  /// Set while a boss fight is on.
  bool doorIsLocked = false;
  /// A template flag: a portal with it set never opens.
  bool doorIsOpen = false;
  std::string openDoorSfx;
  std::string closeDoorSfx;
  /// Shows the floor the portal leads to.
  ek::Handle<ek::Text> floorText;
  /// Set once the hero has triggered this portal; a portal opens once per scene.
  bool openDoor = false;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void lateUpdate() override;

  bool HasSpawnPosition() const { return static_cast<bool>(spawnPosition); }
  /// The x and y of the spawn position (the portal's own when it has none).
  ek::Vec2 GetSpawnPosition() const;
  /// Starts the exit sequence unless the portal is locked, is an arrival portal, leads to
  /// no floor, or has doorIsOpen set.
  void OpenDoor();
  /// Plays closeDoorSfx and starts the arrival sequence.
  void CloseDoor();
  /// The exit sequence: the hero is put at the door and fades out, the door closes, the next
  /// floor loads.
  ek::Routine _OpenDoor();
  /// The arrival sequence: the door opens, the hero walks out (fades in, gets control
  /// back), the door closes. The scene loader waits for it.
  ek::Routine _CloseDoor();

  void StartBossFight() override { doorIsLocked = true; }
  void FinalBossWasKilled() override { doorIsLocked = false; }

 private:
  void setLabel(std::string text);
  void playDoor(bool open);
  /// The portal sits on the last floor: there is no floor after it.
  bool leadsNowhere_ = false;
  std::string label_;
};
