#pragma once
/// The base of every pick-up lying in the world: who may take it (by tag), a lock-out after it
/// appears, landing on the ground, and its removal a moment after it was taken. Each kind says
/// what taking it does.

#include <string>

#include "engine/core/component.h"
#include "game/combat/tag_id.h"

namespace ek {
class Collider2D;
class GameObject;
}  // namespace ek

namespace CombatSystem2D {

class PickUpGameObject : public ek::Component {
 public:
  /// Tag of the object that may take it.
  TagId tagId = TagId::Player;
  std::string pickUpSfx;
  /// Seconds between being taken and disappearing. The template's value is first a lock-out
  /// after the pick-up appears; each kind then sets its own.
  float destroyDelay = 0;
  bool powerUpWasTaken = false;
  bool powerUpCanBeTaken = true;
  std::string uiIcon;
  /// Uses a power-up grants: drawn from 2 up to (not including) `maxAmount`; -1 when negative.
  int maxAmount = 7;
  int amount = 10;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;

  const std::string& GetUIIcon() const { return uiIcon; }
  int GetAmount() const { return amount; }

  void onTriggerEnter2D(ek::Collider2D& other) override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;

 protected:
  /// Each kind calls this when it is created, before setting its own `destroyDelay`.
  void InitializeComponent();
  /// A contact with an object on `layer`, before the taking test.
  virtual void OnCollisionLayer(int layer) = 0;
  /// Taken by `owner`.
  virtual void ObjectWasPickedUp(ek::GameObject& owner) = 0;

  ek::Collider2D* collider2D = nullptr;

 private:
  void touched(ek::GameObject& other);
  ek::Routine _LockOut(float seconds);
};

}  // namespace CombatSystem2D
