#pragma once
/// A soul: after a moment of rest it homes in on the hero, once the hero is near, and is
/// absorbed on touching it (the hero gains its souls through ISoulReporter).

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/combat/tag_id.h"
#include "game/flow/state_reporters.h"

namespace ek {
class Collider2D;
class Transform;
}  // namespace ek

class SoulController : public ek::Component, public IPlayerStateReporter {
  EK_COMPONENT(SoulController)

 public:
  /// The rest before homing lasts between this less one and this many seconds.
  float delayActivationMax = 2;
  /// Units per second while homing.
  float speed = 8;
  bool active = false;
  TagId targetTag = TagId::Player;
  std::string sfx, absorbSfx;
  /// Effect template left where the soul is absorbed.
  std::string consumeSoul;
  /// Added to the target's position: where the soul flies to.
  ek::Vec3 offset;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void update() override;
  void onTriggerEnter2D(ek::Collider2D& other) override;

  /// Releases a soul a defeated enemy has just dropped.
  void Activate();
  /// Releases a soul restored where the hero died: the same, in silence.
  void ActivateOnWorld();

  // A soul does not fly to a dead hero; the hero tells when it dies and comes back.
  void OnPlayerDead() override { heroIsDead_ = true; }
  void OnPlayerReborn() override { heroIsDead_ = false; }
  void OnExitDoor() override {}

 private:
  void scatter();
  ek::Routine _Activate();
  ek::GameObject* liveTarget();

  bool heroIsDead_ = false;

  ek::Handle<ek::GameObject> target_;
};
