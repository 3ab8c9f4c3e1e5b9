/*
 * While the hero is airborne, each update takes the object its sensor found as the target, tests
 * the way to it with a ray and, if that is clear, shows the marker and sets canDoADash. The target
 * is then held until the sensor stops touching or the hero is no longer airborne, which clears
 * everything together. The query methods ask the sensor again on each call, so their answers can
 * change between two updates.
 */
#include "game/player/sensors/dash_checker.h"

#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/dash_object.h"
#include "game/player/sensors/layer_checker.h"

namespace {
// Airborne and free to dash: not standing, not on a rope, chain or ladder.
bool heroIsAirborne() {
  // Without a hero this is false, so update() drops the target and hides the marker.
  PlayerController* hero = PlayerController::instance();
  return hero && !hero->playerIsOnGround && !hero->playerIsOnRope && !hero->playerIsOnMovableChain &&
         !hero->playerIsClimbingALadder;
}
}  // namespace

void DashChecker::declareFields(ek::Fields& f) {
  f("layerMaskBlock", layerMaskBlock)("layerChecker", layerChecker)("fireFeedback", fireFeedback);
}

// isTouching() runs a fresh physics query, so each call costs one and also refreshes what the
// sensor remembers.
bool DashChecker::hasTarget() {
  LayerChecker* sensor = layerChecker.get();
  return sensor && sensor->isTouching() && currentTarget;
}

ek::Vec2 DashChecker::GetDirection() {
  if (!hasTarget()) return {};
  return (currentTarget->transform().position() - transform().position()).normalized().xy();
}

// Despite the getter's name this changes state: it stores the distance for report() and clears
// canDoADash when there is no target.
float DashChecker::GetDistance() {
  distance = -1;
  if (hasTarget()) distance = ek::Vec2::distance(transform().position().xy(), currentTarget->transform().position().xy());
  if (distance < 0) canDoADash = false;
  return distance;
}

bool DashChecker::WayIsBlocked() {
  auto hit = ek::Physics2D::raycast(transform().position().xy(), GetDirection(), GetDistance(), layerMaskBlock);
  // Without a target the ray gets a zero direction and a length of -1, so its result counts only
  // together with hasTarget().
  return hit && hasTarget();
}

void DashChecker::DesactivateCurrentObject() {
  LayerChecker* sensor = layerChecker.get();
  // currentObject is the object update() chose along with the target. The sensor is asked first,
  // so an object already out of reach is not deactivated.
  if (sensor && sensor->isTouching() && currentObject)
    if (auto* dashObject = currentObject->getComponent<DashObject>()) dashObject->Desactivate();
  setFeedbackActive(false);
  currentTarget.reset();
}

void DashChecker::update() {
  LayerChecker* sensor = layerChecker.get();
  if (heroIsAirborne()) {
    if (ek::GameObject* target = currentTarget.get()) placeFeedbackOn(*target);
    // isTouching() must come before GetCollisionObject(), which returns what the latest query
    // stored. The way is tested once, when the target is taken, and not again while it is held.
    if (sensor && sensor->isTouching() && !currentTarget) {
      currentTarget = sensor->GetCollisionObject();
      if (ek::GameObject* target = currentTarget.get()) placeFeedbackOn(*target);
      currentObject = currentTarget;
      if (!WayIsBlocked()) {
        setFeedbackActive(true);
        canDoADash = true;
      }
    }
  }
  // Lost the target, landed or started climbing: nothing to aim at.
  if (!(sensor && sensor->isTouching() && heroIsAirborne())) {
    currentTarget.reset();
    currentObject.reset();
    canDoADash = false;
    setFeedbackActive(false);
  }
}

// The marker sits on the target, pointing up when the target is above.
void DashChecker::placeFeedbackOn(ek::GameObject& target) {
  ek::GameObject* marker = fireFeedback.get();
  if (!marker) return;
  ek::Vec3 at = target.transform().position();
  marker->transform().setPosition({at.x, at.y, 0});
  bool upward = (at - transform().position()).normalized().y > 0;
  ek::Transform* parent = transform().parent();
  // Any yaw of the parent other than 0 counts as facing left, and the marker then keeps a yaw of
  // 180. A target above a left-facing hero gives (0, 180, 90).
  bool facesLeft = parent && parent->eulerAngles().y != 0;
  if (facesLeft) marker->transform().setEulerAngles(upward ? ek::Vec3{0, 180, 90} : ek::Vec3{0, 180, 0});
  else marker->transform().setEulerAngles(upward ? ek::Vec3{0, 0, 90} : ek::Vec3{});
}

void DashChecker::setFeedbackActive(bool active) {
  if (ek::GameObject* marker = fireFeedback.get()) marker->setActive(active);
}

void DashChecker::report(nlohmann::json& entry) const {
  entry["dashChecker"] = {{"canDoADash", canDoADash}, {"hasTarget", static_cast<bool>(currentTarget)}, {"distance", distance}};
}
