#pragma once
/// A swinging rope: a Verlet chain of points between an anchor and a free lower end that a
/// pendulum swings. The visible links (the objects the hero holds on to) follow the chain
/// sideways only, keeping their heights. A hero grabbing a link low on the rope kicks the
/// pendulum to swing faster for a while (told through the links' parenting component).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/world/switch_parent_reporter.h"

struct RopeSegment {
  ek::Vec2 posNow;
  ek::Vec2 posOld;
};

class RopeEmulation : public ek::Component, public SwitchParentReporter {
  EK_COMPONENT(RopeEmulation)

 public:
  /// The visible links, top to bottom.
  std::vector<ek::Handle<ek::GameObject>> ropeTransforms;
  /// The anchor and the free lower end (which the pendulum moves).
  ek::Handle<ek::GameObject> startPoint, endPoint;
  /// Rest length between simulated points.
  float ropeSegLen = 0.25f;
  /// Number of simulated points created; the number of links afterwards.
  int segmentLength = 35;
  std::vector<RopeSegment> ropeSegments;
  /// Smoothing velocities of the links.
  std::vector<ek::Vec3> vels;
  /// Links above this index (the anchor's) never move.
  int starrtIndex = 0;

  float pendullumAmplitudeMax = 2, pendullumSpeedMax = 2;
  float pendullumAmplitude = 2, pendullumSpeed = 2;
  float pendullumAmplitudeTarget = 0.2f, pendullumSpeedTarget = 2.56f;
  /// x holds the value; smoothed towards the targets.
  ek::Vec3 pendullumAmplitudeCurrent, pendullumSpeedCurrent;
  ek::Vec3 velPendullumAmplitude, velPendullumSpeed, endPointVel;
  /// Set while a kick runs; grabs meanwhile are ignored.
  bool movingPendullum = false;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void fixedUpdate() override;
  void update() override;

  void OnParent(ek::GameObject& link) override;

 private:
  void Simulate();
  void ApplyConstraint();
  void DrawRope();
  int linkIndex(const ek::GameObject& link) const;
  ek::Routine _KickPendulum();
};
