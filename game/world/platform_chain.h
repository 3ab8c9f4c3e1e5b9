#pragma once
/// The chain lift: a platform that rises on its chains while the hero stands on it and sinks
/// back, slower, when the hero steps off. PlatformChainManager runs the chains' animations
/// and the gears (GameObjectRotation) while it rises.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/combat/tag_id.h"

namespace ek {
class Animator;
}
class WayPointManager;

/// Turns its object steadily while activated (gears, wheels).
class GameObjectRotation : public ek::Component {
  EK_COMPONENT(GameObjectRotation)

 public:
  bool activated = true;
  float rotationSpeed = 1;
  /// Degrees per second per unit of speed, about each axis.
  ek::Vec3 eulers;

  void declareFields(ek::Fields& f) override { f("activated", activated)("rotationSpeed", rotationSpeed)("eulers", eulers); }
  void update() override;

  void Activate() { activated = true; }
  void Desactivate() { activated = false; }
};

class PlatformChainManager : public ek::Component {
  EK_COMPONENT(PlatformChainManager)

 public:
  ek::Handle<ek::Animator> chainA, chainB;
  ek::Handle<GameObjectRotation> gearA, gearB, gearC, gearD;

  void declareFields(ek::Fields& f) override;
  void awake() override { Desactivate(); }

  /// Chains run and gears turn.
  void Activate() { run(true); }
  void Desactivate() { run(false); }

 private:
  void run(bool running);
};

class PlatformChainTrapController : public ek::Component {
  EK_COMPONENT(PlatformChainTrapController)

 public:
  ek::Handle<PlatformChainManager> platformChainManager;
  float upSpeed = 3;
  float downmSpeed = 2;
  TagId targetTag = TagId::Player;
  /// Point 0 is the bottom, point 1 the top.
  ek::Handle<WayPointManager> wayPointManager;
  ek::Vec2 currentPoint;
  bool goingUp = false, goingDown = false;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void start() override;
  void update() override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;
  void onCollisionExit2D(const ek::Collision2D& collision) override;

 private:
  ek::Vec2 point(int index) const;
};
