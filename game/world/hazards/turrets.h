#pragma once
/// Turrets: one that sweeps its laser between targets (TurretHalfMoon), pausing at each and
/// switching the beam on or off by the target it turns to, and one that follows the hero
/// within limits (TurretPlayerChaser). TurretLaserActivator has no behaviour yet.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class LaserController;

/// One leg of a sweep: the target to aim at, how fast to turn, and the pause there.
struct TurretStateRotation {
  ek::Handle<ek::GameObject> target;
  float delayDuration = 0;
  /// Added to the turning speed once per frame until it reaches `speed`.
  float aceleration = 0.1f;
  float speed = 0;
  /// The laser is on while turning to this target.
  bool active = false;
  void declareFields(ek::Fields& f) {
    f("target", target)("delayDuration", delayDuration)("aceleration", aceleration)("speed", speed)("active", active);
  }
};

class TurretHalfMoon : public ek::Component {
  EK_COMPONENT(TurretHalfMoon)

 public:
  ek::Handle<LaserController> laserController;
  std::vector<TurretStateRotation> states;
  TurretStateRotation currentState;
  bool reachedTarget = false;
  /// The turret runs only when set.
  bool active = false;
  /// Turning now.
  bool activeState = false;
  float currentSpeed = 0;
  int index = 0;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;

 private:
  void laser(bool on);
  ek::Routine _Sweep();
};

class TurretPlayerChaser : public ek::Component {
  EK_COMPONENT(TurretPlayerChaser)

 public:
  float speed = 1;
  /// Seconds after creation (or a restart) before it moves.
  float activationDelay = 1;
  /// Degrees in [0, 360); -1 for either means no limits.
  float minRotatation = -1, maxRotatation = -1;
  float initialRotation = 270;
  bool active = false;

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void update() override;

  /// Back to its first angle, still for its activation delay.
  void GameRestarted();

 private:
  ek::RoutineRef activation_;
  ek::Routine _Activate();
};

class TurretLaserActivator : public ek::Component {
  EK_COMPONENT(TurretLaserActivator)
};

/// Turns `from` (degrees) towards `to` along the shorter way by the fraction `t` of the gap.
float TurnTowards(float from, float to, float t);
/// |from - to| the shorter way round, degrees.
float AngleGap(float from, float to);
