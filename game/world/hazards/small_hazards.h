#pragma once
/// Small pieces that go with the hazards: a burning throwable that sets fire where it lands,
/// a shell that tumbles away and clinks on the ground, and parts without behaviour yet (the
/// spider-web launcher, the energy source).

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

/// Thrown by an enemy's ranged attack. For now it only does its own part: where it hits the
/// ground it leaves a fire and goes back, still, to where it was thrown from (the throw
/// itself comes with the enemies' ranged attacks).
class FireThrowable : public ek::Component {
  EK_COMPONENT(FireThrowable)

 public:
  std::string firePrefab;
  ek::Vec3 startPosition;

  void declareFields(ek::Fields& f) override { f("firePrefab", firePrefab); }
  void awake() override { startPosition = transform().position(); }
  void onCollisionEnter2D(const ek::Collision2D& collision) override;
  void onTriggerEnter2D(ek::Collider2D& other) override;

 private:
  void landed();
};

class Shell : public ek::Component {
  EK_COMPONENT(Shell)

 public:
  std::string shellSfx;

  void declareFields(ek::Fields& f) override { f("shellSfx", shellSfx); }
  void awake() override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;
};

class SpiderWebLauncher : public ek::Component {
  EK_COMPONENT(SpiderWebLauncher)

 public:
  float force = 2;

  void declareFields(ek::Fields& f) override { f("force", force); }
  bool CanAttack() const { return true; }
  void Attack(ek::Vec2, bool) {}
  void Attack(ek::Vec2, ek::Vec2, bool) {}
};

class EnergyController : public ek::Component {
  EK_COMPONENT(EnergyController)
};
