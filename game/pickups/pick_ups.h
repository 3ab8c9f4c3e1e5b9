#pragma once
/// The pick-ups that fall and lie in the world: the heart that gives the hero a healing
/// heart, the health heart and the collectable (which nothing in the game receives yet, so
/// taking them only plays their sound), and the reward that flies out of a chest.

#include <string>
#include <vector>

#include "engine/data/layer_mask.h"
#include "game/pickups/pick_up_game_object.h"

namespace ek {
class RigidBody2D;
}

namespace CombatSystem2D {

/// Receives the health of a HeartPickUp.
class IHeartPickUp {
 public:
  virtual ~IHeartPickUp() = default;
  virtual void ReceiveHealth(int healthPoints) = 0;
};

/// Receives the score of a CollectablePickUp.
class ICollectablePickUp {
 public:
  virtual ~ICollectablePickUp() = default;
  virtual void ReceiveScorePoints(int scorePoints) = 0;
};

/// A pick-up that falls until it touches the ground and then lies still there.
class GroundedPickUp : public PickUpGameObject {
 public:
  ek::LayerMask groundLayerMask;

  void declareFields(ek::Fields& f) override;

 protected:
  void OnCollisionLayer(int layer) override;
  ek::RigidBody2D* rigidbody2D = nullptr;
};

class HeartPickUpController final : public GroundedPickUp {
  EK_COMPONENT(HeartPickUpController)

 public:
  void awake() override;

 protected:
  void ObjectWasPickedUp(ek::GameObject& owner) override;
};

class HeartPickUp final : public GroundedPickUp {
  EK_COMPONENT(HeartPickUp)

 public:
  int healthPoints = 2;

  void declareFields(ek::Fields& f) override;
  void awake() override;

 protected:
  void ObjectWasPickedUp(ek::GameObject& owner) override;
};

class CollectablePickUp final : public GroundedPickUp {
  EK_COMPONENT(CollectablePickUp)

 public:
  /// Pictures, one drawn for each collectable; the n-th (from 0) is worth 1000 × (n + 1).
  std::vector<std::string> collectableSprites;
  /// Floating text shown where it was taken, with the score.
  std::string floatingTextPrefab;
  int scorePoints = 0;

  void declareFields(ek::Fields& f) override;
  void awake() override;

 protected:
  void ObjectWasPickedUp(ek::GameObject& owner) override;
};

/// A reward flung out of a chest: it slows to a stop a moment after it first lands.
class RewardController final : public PickUpGameObject {
  EK_COMPONENT(RewardController)

 public:
  bool stopped = false;

  void declareFields(ek::Fields& f) override;
  void awake() override;

 protected:
  void OnCollisionLayer(int layer) override;
  void ObjectWasPickedUp(ek::GameObject&) override {}

 private:
  ek::Routine _Stop();
};

}  // namespace CombatSystem2D
