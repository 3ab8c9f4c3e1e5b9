#pragma once
/// A lava tank whose two balls leap out in turn, 0.4 s apart, for ever. Each ball shoots up
/// whole steps a frame until it is `maxDistance` above its start, turns over, and falls back.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class LavaBallController : public ek::Component {
  EK_COMPONENT(LavaBallController)

 public:
  float maxDistance = 10;
  /// Units per frame up and down (not scaled by the frame time).
  float upSpeed = 8;
  float downSpeed = 10;
  ek::Vec2 iniPosition;

  void declareFields(ek::Fields& f) override { f("maxDistance", maxDistance)("upSpeed", upSpeed)("downSpeed", downSpeed); }
  void awake() override;

  /// One leap, up and back down to the start.
  ek::Routine Leap();
};

class LavaTankController : public ek::Component {
  EK_COMPONENT(LavaTankController)

 public:
  ek::Handle<LavaBallController> lavaBall1, lavaBall2;
  bool launchBalls = false;

  void declareFields(ek::Fields& f) override { f("lavaBall1", lavaBall1)("lavaBall2", lavaBall2); }
  void start() override { launchBalls = true; }
  void lateUpdate() override;

 private:
  ek::Routine _Launch();
};
