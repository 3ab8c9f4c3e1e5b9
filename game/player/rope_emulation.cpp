/*
 * Each fixed step moves a chain of points by their last displacement plus gravity and relaxes it
 * to its rest length; each frame bends the links towards that chain and swings the end object. The
 * two halves meet in the scene: the end object that DrawRope() moves is the lower pin that
 * ApplyConstraint() reads in the next step. awake() has to run first, because it sizes the points
 * and the link velocities that both halves index. OnParent() raises the target speed and starts
 * the routine that later restores it.
 */
#include "game/player/rope_emulation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/camera/smooth_damp.h"

namespace {
constexpr ek::Vec2 kRopeGravity{0, -1.5f};  // per step, scaled by the step length
constexpr int kConstraintPasses = 50;
constexpr float kLinkSmoothTime = 0.2f;
constexpr float kEndPointSmoothTime = 0.1f;
constexpr float kSpeedSmoothTime = 0.1f;
constexpr float kAmplitudeSmoothTime = 0.3f;
constexpr float kKickSpeedPerLink = 0.6f;  // of pendullumSpeedMax, per link below the top
constexpr float kKickDuration = 2;          // seconds in which further grabs are ignored
constexpr float kKickSettle = 4;            // seconds more before the swing calms down

// ApplyConstraint() passes the point's own position as the fallback, so a top point without an
// anchor stays where it is, while a lower end without its object hangs loose.
ek::Vec2 positionOf(const ek::Handle<ek::GameObject>& object, ek::Vec2 fallback) {
  ek::GameObject* o = object.get();
  return o ? o->transform().position().xy() : fallback;
}
}  // namespace

void RopeEmulation::declareFields(ek::Fields& f) {
  f("ropeTransforms", ropeTransforms)("startPoint", startPoint)("endPoint", endPoint)("ropeSegLen", ropeSegLen);
  f("segmentLength", segmentLength)("pendullumAmplitudeMax", pendullumAmplitudeMax)("pendullumSpeedMax", pendullumSpeedMax);
  f("pendullumAmplitude", pendullumAmplitude)("pendullumSpeed", pendullumSpeed);
}

void RopeEmulation::report(nlohmann::json& entry) const {
  entry["rope"] = {{"pendullumSpeedTarget", pendullumSpeedTarget},
                   {"pendullumAmplitudeTarget", pendullumAmplitudeTarget},
                   {"movingPendullum", movingPendullum}};
}

void RopeEmulation::awake() {
  // The column hangs from the anchor; the constraints pull it into shape on the first steps.
  ek::Vec2 top = positionOf(startPoint, transform().position().xy());
  const int links = static_cast<int>(ropeTransforms.size());
  // Every link reads its own point and the one below it, so there are never fewer points.
  const int points = std::max(segmentLength, links + 1);
  ropeSegments.clear();
  for (int i = 0; i < points; ++i) {
    // With the default spacing of 0.25, point 4 starts 1.0 below the top. Equal old and new
    // positions mean that the chain starts at rest.
    ek::Vec2 p = top - ek::Vec2{0, ropeSegLen * static_cast<float>(i)};
    ropeSegments.push_back({p, p});
  }
  segmentLength = links;
  vels.assign(static_cast<std::size_t>(links), {});
  starrtIndex = 0;
  // An anchor that is not one of the links gives -1, which becomes 0, so no link is held still.
  if (ek::GameObject* anchor = startPoint.get()) starrtIndex = std::max(0, linkIndex(*anchor));
  ek::Random& random = world().random();
  // DrawRope() takes the phase from the shared clock, so this spread keeps ropes with equal
  // settings from swinging in step. A maximum speed of 2 gives a target between 1.7 and 2.3.
  pendullumAmplitudeTarget = random.range(pendullumAmplitudeMax - 0.1f, pendullumAmplitudeMax + 0.1f);
  pendullumSpeedTarget = random.range(pendullumSpeedMax - 0.3f, pendullumSpeedMax + 0.3f);
  pendullumSpeedCurrent.x = pendullumSpeedTarget;
  pendullumAmplitudeCurrent.x = pendullumAmplitudeTarget;
}

int RopeEmulation::linkIndex(const ek::GameObject& link) const {
  for (std::size_t i = 0; i < ropeTransforms.size(); ++i)
    if (ropeTransforms[i].get() == &link) return static_cast<int>(i);
  return -1;
}

void RopeEmulation::fixedUpdate() { Simulate(); }

void RopeEmulation::Simulate() {
  const float dt = world().clock().fixedDeltaTime();
  // Point 0 is left out because the constraint pins it. The displacement since the last step
  // serves as velocity, so posOld must be saved before posNow moves. A step of 0.02 s adds 0.03 of
  // downward movement.
  for (std::size_t k = 1; k < ropeSegments.size(); ++k) {
    RopeSegment& s = ropeSegments[k];
    ek::Vec2 v = s.posNow - s.posOld;
    s.posOld = s.posNow;
    s.posNow += v + kRopeGravity * dt;
  }
  // Correcting one pair disturbs its neighbours, so a single pass leaves the chain stretched;
  // repeated passes bring all the lengths close to the rest length.
  for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint();
}

void RopeEmulation::ApplyConstraint() {
  if (ropeSegments.empty()) return;
  // Both ends are pinned again in every pass, because correcting the last pair moves the lower
  // point off its object.
  ropeSegments.front().posNow = positionOf(startPoint, ropeSegments.front().posNow);
  ropeSegments.back().posNow = positionOf(endPoint, ropeSegments.back().posNow);
  for (std::size_t k = 0; k + 1 < ropeSegments.size(); ++k) {
    RopeSegment& a = ropeSegments[k];
    RopeSegment& b = ropeSegments[k + 1];
    float dist = ek::Vec2::distance(a.posNow, b.posNow);
    float err = std::fabs(dist - ropeSegLen);
    // dir points from b to a when the pair is stretched and from a to b when it is too close, so
    // the same signs below serve both cases. With a rest length of 0.25 and a distance of 0.35,
    // err is 0.1 and each point moves 0.05 towards the other.
    ek::Vec2 dir;
    if (dist > ropeSegLen) dir = (a.posNow - b.posNow).normalized();
    else if (dist < ropeSegLen) dir = (b.posNow - a.posNow).normalized();
    ek::Vec2 change = dir * err;
    if (k > 0) {
      a.posNow -= change * 0.5f;
      b.posNow += change * 0.5f;
    } else {
      b.posNow += change;
    }
  }
}

void RopeEmulation::update() { DrawRope(); }

void RopeEmulation::DrawRope() {
  const float dt = world().clock().deltaTime();
  for (std::size_t i = 0; i < ropeTransforms.size() && i + 1 < ropeSegments.size(); ++i) {
    ek::GameObject* link = ropeTransforms[i].get();
    if (!link || static_cast<int>(i) < starrtIndex) continue;
    ek::Transform& t = link->transform();
    ek::Vec2 p{ropeSegments[i].posNow.x, t.position().y};
    // The last link aims at the end object, since the chain can have more points than links: with
    // 10 links and 35 points, point 10 is not the rope's end.
    ek::Vec2 below = i + 1 == ropeTransforms.size() ? positionOf(endPoint, ropeSegments[i + 1].posNow) : ropeSegments[i + 1].posNow;
    ek::Vec2 d = (p - below).normalized();
    // d points up the rope. Straight up gives 90 + 270 = 360 degrees, so a vertical rope leaves
    // its links upright.
    t.setEulerAngles({0, 0, std::atan2(d.y, d.x) * ek::kRadToDeg + 270});
    ek::Vec3 smoothed = SmoothDamp(t.position(), ek::Vec3(p), vels[i], kLinkSmoothTime, dt);
    t.setPosition({smoothed.x, smoothed.y, 0});
  }
  // The pendulum swings the free end; speed and amplitude ease towards their targets.
  if (ek::GameObject* end = endPoint.get()) {
    ek::Transform& t = end->transform();
    float time = static_cast<float>(world().clock().time());
    ek::Vec3 local = t.localPosition();
    ek::Vec3 goal{std::cos(time * pendullumSpeed) * pendullumAmplitude, local.y, local.z};
    t.setLocalPosition(SmoothDamp(local, goal, endPointVel, kEndPointSmoothTime, dt));
  }
  pendullumSpeedCurrent = SmoothDamp(pendullumSpeedCurrent, {pendullumSpeedTarget, 0, 0}, velPendullumSpeed, kSpeedSmoothTime, dt);
  pendullumAmplitudeCurrent =
      SmoothDamp(pendullumAmplitudeCurrent, {pendullumAmplitudeTarget, 0, 0}, velPendullumAmplitude, kAmplitudeSmoothTime, dt);
  pendullumAmplitude = pendullumAmplitudeCurrent.x;
  pendullumSpeed = pendullumSpeedCurrent.x;
}

// The top link and an object that is not a link both give 0 and cause no kick. With a maximum
// speed of 2, link 5 sets the target to 2 * 0.6 * 5 = 6.
void RopeEmulation::OnParent(ek::GameObject& link) {
  if (movingPendullum) return;
  int k = std::max(0, linkIndex(link));
  if (k == 0) return;
  pendullumSpeedTarget = pendullumSpeedMax * kKickSpeedPerLink * static_cast<float>(k);
  startRoutine(_KickPendulum());
}

// Grabs count again after 2 seconds, but the targets return only 6 seconds after the start, and
// then to the plain maxima without the random spread of awake().
ek::Routine RopeEmulation::_KickPendulum() {
  movingPendullum = true;
  co_await ek::Wait(kKickDuration);
  movingPendullum = false;
  co_await ek::Wait(kKickSettle);
  pendullumAmplitudeTarget = pendullumAmplitudeMax;
  pendullumSpeedTarget = pendullumSpeedMax;
}
