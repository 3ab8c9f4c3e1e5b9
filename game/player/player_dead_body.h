#pragma once
/// The hero's remains, left where it died: they fall until they touch the ground and lie
/// there, and go with the scene change that follows. At most 30 exist at once.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/flow/scene_id.h"
#include "game/flow/state_reporters.h"

namespace ek {
class Collider2D;
}

class PlayerDeadBody : public ek::Component, public ISceneStateReporter {
  EK_COMPONENT(PlayerDeadBody)

 public:
  static constexpr int kMaximumBodies = 30;

  /// Template of an effect spawned under the remains (blood).
  std::string damagePrefab;
  int bodyCount = 0;
  SceneId bodyScene = SceneId::MainScreen;
  bool onGround = false;
  bool componentRemoved = false;

  void declareFields(ek::Fields& f) override { f("damagePrefab", damagePrefab); }
  void awake() override;
  void report(nlohmann::json& entry) const override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
  void OnLoadSceneStart() override;
  void OnNewSceneLoaded() override;
};
